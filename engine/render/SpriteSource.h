#pragma once
// The decoded pixels behind one or more sprites: a bitmap (PNG) kept as an
// RGBA surface, or SVG text that is rasterised at whatever scale the screen needs.
// Owns no GPU texture: textures are made per renderer by its TextureCache, so
// sources load in headless tests without any renderer.
#include <SDL2/SDL.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {

class SpriteSource {
 public:
  // Takes ownership of the surface (converted to RGBA32). Null source on failure.
  static std::shared_ptr<SpriteSource> FromSurface(SDL_Surface* surface, std::string name);
  // Decodes a PNG (or any SDL_image bitmap format) from memory.
  static std::shared_ptr<SpriteSource> FromBitmapBytes(const std::string& bytes, std::string name);
  // Keeps the SVG text; its natural size (scale 1) is the document's width and height.
  static std::shared_ptr<SpriteSource> FromSvgText(std::string svg, std::string name);
  ~SpriteSource();
  SpriteSource(const SpriteSource&) = delete;
  SpriteSource& operator=(const SpriteSource&) = delete;

  // Size at scale 1, in source pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  bool isVector() const { return !svg_.empty(); }
  const std::string& name() const { return name_; }
  // Stable id for caches (never reused in a run).
  std::uint64_t id() const { return id_; }

  // Pixels at `scale` times the natural size (bitmaps ignore the scale), RGBA32, or
  // ARGB8888 (the textures' format) when rasterised in bands (see BandCount).
  // The caller owns the result and frees it with SDL_FreeSurface; null on failure.
  SDL_Surface* Rasterize(float scale) const;
  // Only the source pixels in `part` (from the top-left, at scale 1) rasterised at
  // `scale`: a large backdrop of which the screen shows a fraction. Vector sources
  // only; formats as Rasterize.
  SDL_Surface* RasterizePart(float scale, const SDL_Rect& part) const;
  // The SVG drawn through an affine map from source pixels (from the top-left) to the
  // pixels of a width x height image, x' = m[0] x + m[2] y + m[4] and
  // y' = m[1] x + m[3] y + m[5]: a turned backdrop rasterised straight into the view,
  // with no turn of a texture. Only for a map that covers the whole image with the
  // source (nothing beyond the source's edges is cut away). ARGB8888 in bands, or
  // RGBA32; null on failure or for a bitmap.
  SDL_Surface* RasterizeTurned(const float (&m)[6], int width, int height) const;
  // How many bands of rows, rasterised at once on as many threads, an SVG image of
  // width x height pixels is cut into (1: in one piece).
  static int BandCount(int width, int height);
  // The natural-size pixels (bitmap, or the SVG at scale 1, made on first use).
  SDL_Surface* surface() const;
  // Width and height of an SVG's root element in pixels; (0, 0) when they are not
  // plain numbers.
  static glm::ivec2 SvgSize(const std::string& svg);

 private:
  SpriteSource() = default;
  SDL_Surface* bitmap_ = nullptr;
  mutable SDL_Surface* svgAtOne_ = nullptr;
  std::string svg_;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t id_ = 0;
};

}  // namespace engine
