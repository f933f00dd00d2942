#include "engine/render/SpriteSource.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {
namespace {
std::uint64_t NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

SDL_Surface* ToRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return converted;
}

SDL_Surface* LoadSvg(const std::string& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return ToRgba(s);
}
}  // namespace

std::shared_ptr<SpriteSource> SpriteSource::FromSurface(SDL_Surface* surface, std::string name) {
  SDL_Surface* rgba = ToRgba(surface);
  if (!rgba) return nullptr;
  std::shared_ptr<SpriteSource> src(new SpriteSource());
  src->bitmap_ = rgba;
  src->name_ = std::move(name);
  src->width_ = rgba->w;
  src->height_ = rgba->h;
  src->id_ = NextId();
  return src;
}

std::shared_ptr<SpriteSource> SpriteSource::FromBitmapBytes(const std::string& bytes, std::string name) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s) {
    Log::Error("Render: cannot decode image '{}': {}", name, IMG_GetError());
    return nullptr;
  }
  return FromSurface(s, std::move(name));
}

std::shared_ptr<SpriteSource> SpriteSource::FromSvgText(std::string svg, std::string name) {
  SDL_Surface* atOne = LoadSvg(svg, 0, 0);
  if (!atOne || atOne->w <= 0 || atOne->h <= 0) {
    Log::Error("Render: cannot read SVG '{}': {}", name, IMG_GetError());
    if (atOne) SDL_FreeSurface(atOne);
    return nullptr;
  }
  std::shared_ptr<SpriteSource> src(new SpriteSource());
  src->svg_ = std::move(svg);
  src->svgAtOne_ = atOne;
  src->name_ = std::move(name);
  src->width_ = atOne->w;
  src->height_ = atOne->h;
  src->id_ = NextId();
  return src;
}

SpriteSource::~SpriteSource() {
  if (bitmap_) SDL_FreeSurface(bitmap_);
  if (svgAtOne_) SDL_FreeSurface(svgAtOne_);
}

SDL_Surface* SpriteSource::surface() const { return bitmap_ ? bitmap_ : svgAtOne_; }

SDL_Surface* SpriteSource::Rasterize(float scale) const {
  if (!isVector() || std::abs(scale - 1.f) < 1e-3f) {
    SDL_Surface* s = surface();
    return s ? SDL_DuplicateSurface(s) : nullptr;
  }
  int w = std::max(1, static_cast<int>(std::lround(width_ * scale)));
  int h = std::max(1, static_cast<int>(std::lround(height_ * scale)));
  SDL_Surface* s = LoadSvg(svg_, w, h);
  if (!s) Log::Error("Render: cannot rasterise SVG '{}' at {}x{}: {}", name_, w, h, IMG_GetError());
  return s;
}

}  // namespace engine
