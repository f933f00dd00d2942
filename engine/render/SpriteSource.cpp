#include "engine/render/SpriteSource.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {
std::uint64_t NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

SDL_Surface* ToRgba(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return converted;
}

SDL_Surface* LoadSvg(const std::string& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return ToRgba(loaded);
}
}  // namespace

std::shared_ptr<SpriteSource> SpriteSource::FromSurface(SDL_Surface* surface, std::string name) {
  SDL_Surface* rgba = ToRgba(surface);
  if (!rgba) return nullptr;
  std::shared_ptr<SpriteSource> source(new SpriteSource());
  source->bitmap_ = rgba;
  source->name_ = std::move(name);
  source->width_ = rgba->w;
  source->height_ = rgba->h;
  source->id_ = NextId();
  return source;
}

std::shared_ptr<SpriteSource> SpriteSource::FromBitmapBytes(const std::string& bytes,
                                                            std::string name) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!decoded) {
    Log::Error("Render: cannot decode image '{}': {}", name, IMG_GetError());
    return nullptr;
  }
  return FromSurface(decoded, std::move(name));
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
  const std::string root =
      svg.substr(open, close == std::string::npos ? std::string::npos : close - open);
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
// A rectangle of source pixels (from the top-left), in fractions of a pixel.
struct Crop {
  double x = 0, y = 0, w = 0, h = 0;
};

// The SVG with its root element showing only `crop`: width, height, viewBox and
// preserveAspectRatio replaced. Empty when the text has no root element.
std::string CroppedSvg(const std::string& svg, const Crop& crop, int width, int height) {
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
  std::string head = fmt::format(
      "<svg{} width=\"{}\" height=\"{}\" viewBox=\"{} {} {} {}\" preserveAspectRatio=\"none\"",
      root, width, height, crop.x, crop.y, crop.w, crop.h);
  if (selfClosing) head += '/';
  return svg.substr(0, open) + head + svg.substr(close);
}

// Rasterising a sky is most of a level's load: an image this large is cut into bands
// of rows rasterised at the same time, one thread each. Every band maps its rows
// exactly as the whole image would, so no seam shows where two meet.
constexpr long kPixelsPerBand = 256L * 1024L;
constexpr unsigned kMaxBands = 8;

}  // namespace

int SpriteSource::BandCount(int width, int height) {
#ifdef __EMSCRIPTEN__
  return 1;  // one band: the page has no threads to share them
#endif
  const long pixels = static_cast<long>(width) * height;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const long byArea = std::max(1L, pixels / kPixelsPerBand);
  const long byRows = std::max(1, height / 16);
  return static_cast<int>(
      std::min({byArea, byRows, static_cast<long>(std::min(cores, kMaxBands))}));
}

namespace {
// An image of width x height pixels rasterised from the SVG text `bandSvg(top, rows)`
// gives for each band of rows: RGBA32 in one piece, or ARGB8888 put together from
// bands; null when any band fails.
SDL_Surface* RasterizeInBands(int width, int height,
                              const std::function<std::string(int, int)>& bandSvg) {
  const int bands = SpriteSource::BandCount(width, height);
  if (bands <= 1) {
    const std::string svg = bandSvg(0, height);
    return svg.empty() ? nullptr : LoadSvg(svg, width, height);
  }
  std::vector<SDL_Surface*> pieces(static_cast<std::size_t>(bands), nullptr);
  auto rowOf = [&](int band) { return static_cast<int>(static_cast<long>(height) * band / bands); };
  auto rasterizeBand = [&](int band) {
    const int top = rowOf(band), rows = rowOf(band + 1) - top;
    const std::string svg = bandSvg(top, rows);
    if (!svg.empty()) pieces[static_cast<std::size_t>(band)] = LoadSvg(svg, width, rows);
  };
#ifdef __EMSCRIPTEN__
  for (int band = 0; band < bands; ++band) rasterizeBand(band);  // the page has no threads
#else
  {
    std::vector<std::jthread> helpers;
    for (int band = 1; band < bands; ++band) helpers.emplace_back(rasterizeBand, band);
    rasterizeBand(0);
  }
#endif
  SDL_Surface* whole =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int band = 0; band < bands; ++band) {
    SDL_Surface*& piece = pieces[static_cast<std::size_t>(band)];
    const bool fits =
        whole && piece && piece->w == width && piece->h == rowOf(band + 1) - rowOf(band);
    if (fits) {
      auto* rows = static_cast<Uint8*>(whole->pixels) +
                   static_cast<std::ptrdiff_t>(rowOf(band)) * whole->pitch;
      SDL_ConvertPixels(width, piece->h, piece->format->format, piece->pixels, piece->pitch,
                        whole->format->format, rows, whole->pitch);
    } else if (whole) {
      SDL_FreeSurface(whole);
      whole = nullptr;
    }
    if (piece) SDL_FreeSurface(piece);
    piece = nullptr;
  }
  return whole;
}

// `crop` of the SVG rasterised at width x height pixels.
SDL_Surface* RasterizeCrop(const std::string& svg, const Crop& crop, int width, int height) {
  const double perRow = crop.h / height;
  return RasterizeInBands(width, height, [&](int top, int rows) {
    return CroppedSvg(svg, {crop.x, crop.y + top * perRow, crop.w, rows * perRow}, width, rows);
  });
}

// The SVG with its root element `width` x `height` pixels large and its content drawn
// through `m` (rows from `top` on). Empty when the text has no root element.
std::string TurnedSvg(const std::string& svg, const float (&m)[6], int top, int width, int height) {
  const std::size_t open = svg.find("<svg");
  const std::size_t close = open == std::string::npos ? open : svg.find('>', open);
  const std::size_t end = svg.rfind("</svg>");
  if (close == std::string::npos || end == std::string::npos || end < close) return {};
  std::string root = svg.substr(open + 4, close - open - 4);
  for (const char* key : {"width", "height", "viewBox", "preserveAspectRatio"}) {
    const std::string needle = std::string(" ") + key + "=\"";
    const std::size_t at = root.find(needle);
    if (at == std::string::npos) continue;
    const std::size_t stop = root.find('"', at + needle.size());
    if (stop == std::string::npos) return {};
    root.erase(at, stop + 1 - at);
  }
  const std::string head = fmt::format(
      "<svg{} width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\"><g transform=\"matrix({} {} {} {} "
      "{} {})\">",
      root, width, height, width, height, m[0], m[1], m[2], m[3], m[4],
      m[5] - static_cast<float>(top));
  return svg.substr(0, open) + head + svg.substr(close + 1, end - close - 1) + "</g>" +
         svg.substr(end);
}
}  // namespace

SDL_Surface* SpriteSource::RasterizeTurned(const float (&m)[6], int width, int height) const {
  if (!isVector() || width <= 0 || height <= 0) return nullptr;
  SDL_Surface* rasterized = RasterizeInBands(
      width, height, [&](int top, int rows) { return TurnedSvg(svg_, m, top, width, rows); });
  if (!rasterized)
    Log::Error("Render: cannot rasterise turned SVG '{}' at {}x{}: {}", name_, width, height,
               IMG_GetError());
  return rasterized;
}

SDL_Surface* SpriteSource::RasterizePart(float scale, const SDL_Rect& part) const {
  if (!isVector() || part.w <= 0 || part.h <= 0) return nullptr;
  int w = std::max(1, static_cast<int>(std::lround(part.w * scale)));
  int h = std::max(1, static_cast<int>(std::lround(part.h * scale)));
  SDL_Surface* rasterized =
      RasterizeCrop(svg_,
                    {static_cast<double>(part.x), static_cast<double>(part.y),
                     static_cast<double>(part.w), static_cast<double>(part.h)},
                    w, h);
  if (!rasterized)
    Log::Error("Render: cannot rasterise part of SVG '{}' at {}x{}: {}", name_, w, h,
               IMG_GetError());
  return rasterized;
}

SDL_Surface* SpriteSource::Rasterize(float scale) const {
  if (!isVector() || std::abs(scale - 1.f) < 1e-3f) {
    SDL_Surface* bitmap = surface();
    return bitmap ? SDL_DuplicateSurface(bitmap) : nullptr;
  }
  int w = std::max(1, static_cast<int>(std::lround(width_ * scale)));
  int h = std::max(1, static_cast<int>(std::lround(height_ * scale)));
  SDL_Surface* rasterized =
      BandCount(w, h) > 1
          ? RasterizeCrop(svg_, {0, 0, static_cast<double>(width_), static_cast<double>(height_)},
                          w, h)
          : LoadSvg(svg_, w, h);
  if (!rasterized)
    Log::Error("Render: cannot rasterise SVG '{}' at {}x{}: {}", name_, w, h, IMG_GetError());
  return rasterized;
}

}  // namespace engine
