#pragma once
// Owns one SDL_Texture of one SDL_Renderer. Textures are made by the renderer's
// caches (sprites, text lines); a texture must not outlive its renderer.
#include <SDL2/SDL.h>

namespace engine {

class Texture {
 public:
  Texture() = default;
  // Uploads a surface (alpha-blended texture); null texture when SDL refuses (logged).
  Texture(SDL_Renderer* renderer, SDL_Surface* surface);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;

  SDL_Texture* sdl() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  explicit operator bool() const { return texture_ != nullptr; }

 private:
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
