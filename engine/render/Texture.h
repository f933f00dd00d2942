#pragma once
// Owns one SDL_Texture of one SDL_Renderer. Textures are made by the renderer's
// caches (sprites, text lines); a texture must not outlive its renderer.
#include <SDL2/SDL.h>

#include <cstdint>

namespace engine {

class Texture {
 public:
  Texture() = default;
  // Uploads a surface; null texture when SDL refuses (logged). The texture blends by
  // its alpha, or copies (SDL_BLENDMODE_NONE) when every pixel is opaque.
  Texture(SDL_Renderer* renderer, SDL_Surface* surface);
  // A blank alpha-blended texture that can be drawn into (SDL_SetRenderTarget).
  static Texture RenderTarget(SDL_Renderer* renderer, int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;

  // Pixel format of every texture made here (and of the headless target).
  static constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

  SDL_Texture* sdl() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
  explicit operator bool() const { return texture_ != nullptr; }
  // Every pixel opaque: drawn as a copy, without blending.
  bool opaque() const { return opaque_; }
  // A number no other texture of this run has: caches key by it, not by the address
  // SDL may give a later texture again.
  std::uint64_t serial() const { return serial_; }
  // The serial of an SDL texture made here; 0 for any other.
  static std::uint64_t SerialOf(SDL_Texture* texture);

 private:
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool opaque_ = false;
  std::uint64_t serial_ = 0;
  void TakeSerial();
};

}  // namespace engine
