#include "engine/render/Texture.h"

#include <utility>

#include "engine/log/Log.h"

namespace engine {

Texture::Texture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!renderer || !surface) return;
  texture_ = SDL_CreateTextureFromSurface(renderer, surface);
  if (!texture_) {
    Log::Error("Render: cannot make a {}x{} texture: {}", surface->w, surface->h, SDL_GetError());
    return;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  width_ = surface->w;
  height_ = surface->h;
}

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

Texture::Texture(Texture&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = std::exchange(other.texture_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
  }
  return *this;
}

}  // namespace engine
