#include "engine/render/SpriteSource.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string_view>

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
  // The natural size from the root element's width and height: rasterising a large
  // SVG just to learn its size was most of the game's start-up.
  glm::ivec2 size = SvgSize(svg);
  SDL_Surface* atOne = nullptr;
  if (size.x <= 0 || size.y <= 0) {
    atOne = LoadSvg(svg, 0, 0);
    if (!atOne || atOne->w <= 0 || atOne->h <= 0) {
      Log::Error("Render: cannot read SVG '{}': {}", name, IMG_GetError());
      if (atOne) SDL_FreeSurface(atOne);
      return nullptr;
    }
    size = {atOne->w, atOne->h};
  }
  std::shared_ptr<SpriteSource> src(new SpriteSource());
  src->svg_ = std::move(svg);
  src->svgAtOne_ = atOne;
  src->name_ = std::move(name);
  src->width_ = size.x;
  src->height_ = size.y;
  src->id_ = NextId();
  return src;
}

glm::ivec2 SpriteSource::SvgSize(const std::string& svg) {
  const std::size_t open = svg.find("<svg");
  if (open == std::string::npos) return {0, 0};
  const std::size_t close = svg.find('>', open);
  const std::string root = svg.substr(open, close == std::string::npos ? std::string::npos : close - open);
  auto attribute = [&](const char* key) {
    const std::string needle = std::string(" ") + key + "=\"";
    const std::size_t at = root.find(needle);
    if (at == std::string::npos) return 0;
    const char* start = root.c_str() + at + needle.size();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    // Plain numbers and px only: other units need the rasteriser's own reading.
    const bool plain = end && (*end == '"' || std::string_view(end).starts_with("px\""));
    return plain && value >= 1.0 && value <= 16384.0 ? static_cast<int>(value) : 0;
  };
  return {attribute("width"), attribute("height")};
}

SpriteSource::~SpriteSource() {
  if (bitmap_) SDL_FreeSurface(bitmap_);
  if (svgAtOne_) SDL_FreeSurface(svgAtOne_);
}

SDL_Surface* SpriteSource::surface() const {
  if (bitmap_) return bitmap_;
  if (!svgAtOne_ && !svg_.empty()) svgAtOne_ = LoadSvg(svg_, width_, height_);
  return svgAtOne_;
}

namespace {
// The SVG with its root element showing only `part`: width, height, viewBox and
// preserveAspectRatio replaced. Empty when the text has no root element.
std::string CroppedSvg(const std::string& svg, const SDL_Rect& part, int width, int height) {
  const std::size_t open = svg.find("<svg");
  const std::size_t close = open == std::string::npos ? open : svg.find('>', open);
  if (close == std::string::npos) return {};
  std::string root = svg.substr(open + 4, close - open - 4);
  const bool selfClosing = !root.empty() && root.back() == '/';
  if (selfClosing) root.pop_back();
  for (const char* key : {"width", "height", "viewBox", "preserveAspectRatio"}) {
    const std::string needle = std::string(" ") + key + "=\"";
    const std::size_t at = root.find(needle);
    if (at == std::string::npos) continue;
    const std::size_t end = root.find('"', at + needle.size());
    if (end == std::string::npos) return {};
    root.erase(at, end + 1 - at);
  }
  std::string head = fmt::format("<svg{} width=\"{}\" height=\"{}\" viewBox=\"{} {} {} {}\" preserveAspectRatio=\"none\"",
                                 root, width, height, part.x, part.y, part.w, part.h);
  if (selfClosing) head += '/';
  return svg.substr(0, open) + head + svg.substr(close);
}
}  // namespace

SDL_Surface* SpriteSource::RasterizePart(float scale, const SDL_Rect& part) const {
  if (!isVector() || part.w <= 0 || part.h <= 0) return nullptr;
  int w = std::max(1, static_cast<int>(std::lround(part.w * scale)));
  int h = std::max(1, static_cast<int>(std::lround(part.h * scale)));
  const std::string cropped = CroppedSvg(svg_, part, w, h);
  SDL_Surface* s = cropped.empty() ? nullptr : LoadSvg(cropped, w, h);
  if (!s) Log::Error("Render: cannot rasterise part of SVG '{}' at {}x{}: {}", name_, w, h, IMG_GetError());
  return s;
}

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
