#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace {
// The last column and row are not looked at: a vector image rasterised at a size that
// is not a whole number of pixels leaves them partly covered, and copying them is a
// difference of a fraction of one pixel.
bool FullyOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  const int w = std::max(1, s->w - 1), h = std::max(1, s->h - 1);
  for (int y = 0; y < h && opaque; ++y) {
    const auto* row = static_cast<const Uint32*>(
        static_cast<const void*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch));
    for (int x = 0; x < w; ++x) {
      if ((row[x] & s->format->Amask) != s->format->Amask) {
        opaque = false;
        break;
      }
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return opaque;
}
}  // namespace

void Texture::TakeSerial() {
  static std::atomic<std::uint64_t> next{1};
  serial_ = next++;
  SDL_SetTextureUserData(texture_, reinterpret_cast<void*>(static_cast<std::uintptr_t>(serial_)));
}

std::uint64_t Texture::SerialOf(SDL_Texture* texture) {
  return texture ? static_cast<std::uint64_t>(
                       reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture)))
                 : 0;
}

Texture::Texture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!renderer || !surface) return;
  // ARGB8888 is the headless target's format: blits between equal formats take SDL's
  // fast paths, and SDL would convert on upload anyway.
  SDL_Surface* converted = nullptr;
  if (surface->format->format != kFormat) {
    converted = SDL_ConvertSurfaceFormat(surface, kFormat, 0);
    if (converted) surface = converted;
  }
  texture_ = SDL_CreateTextureFromSurface(renderer, surface);
  if (!texture_) {
    Log::Error("Render: cannot make a {}x{} texture: {}", surface->w, surface->h, SDL_GetError());
  } else {
    // An opaque image is copied, not blended (a plain copy is several times faster on
    // the software renderer); the Renderer blends it again for a translucent tint.
    opaque_ = surface->format->BytesPerPixel == 4 && FullyOpaque(surface);
    SDL_SetTextureBlendMode(texture_, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    width_ = surface->w;
    height_ = surface->h;
    TakeSerial();
  }
  if (converted) SDL_FreeSurface(converted);
}

Texture Texture::RenderTarget(SDL_Renderer* renderer, int width, int height) {
  Texture t;
  if (!renderer || width <= 0 || height <= 0) return t;
  t.texture_ = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t.texture_) {
    Log::Error("Render: cannot make a {}x{} target texture: {}", width, height, SDL_GetError());
    return t;
  }
  SDL_SetTextureBlendMode(t.texture_, SDL_BLENDMODE_BLEND);
  t.TakeSerial();
  t.width_ = width;
  t.height_ = height;
  return t;
}

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

Texture::Texture(Texture&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      opaque_(std::exchange(other.opaque_, false)),
      serial_(std::exchange(other.serial_, 0)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = std::exchange(other.texture_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    opaque_ = std::exchange(other.opaque_, false);
    serial_ = std::exchange(other.serial_, 0);
  }
  return *this;
}

}  // namespace engine
