#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/render/HashMix.h"

namespace engine {
namespace {
SDL_Color ToSdlColor(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Opaque textures are made without blending; a translucent tint, or a rotation (the
// corners around the turned image are transparent), needs it for one draw.
class BlendWhile {
 public:
  BlendWhile(SDL_Texture* texture, bool needed) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (texture && needed && SDL_GetTextureBlendMode(texture, &mode) == 0 &&
        mode == SDL_BLENDMODE_NONE) {
      texture_ = texture;
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  }
  ~BlendWhile() {
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  BlendWhile(const BlendWhile&) = delete;
  BlendWhile& operator=(const BlendWhile&) = delete;

 private:
  SDL_Texture* texture_ = nullptr;
};

Uint32 PackTint(SDL_Color c) {
  return (Uint32{c.r} << 24) | (Uint32{c.g} << 16) | (Uint32{c.b} << 8) | Uint32{c.a};
}
SDL_Color UnpackTint(Uint32 t) {
  return {static_cast<Uint8>(t >> 24), static_cast<Uint8>(t >> 16), static_cast<Uint8>(t >> 8),
          static_cast<Uint8>(t)};
}
constexpr double kPi = 3.14159265358979323846;

// What a held-back draw depends on, folded into one hash.
class DrawHash {
 public:
  explicit DrawHash(std::size_t kind) : seed_(kind) {}
  DrawHash& Add(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    HashMix(seed_, bits);
    return *this;
  }
  DrawHash& Add(glm::vec2 v) { return Add(v.x).Add(v.y); }
  DrawHash& Add(const Parallelogram& p) { return Add(p.origin).Add(p.axisX).Add(p.axisY); }
  DrawHash& Add(const UvRect& uv) { return Add(uv.u0).Add(uv.v0).Add(uv.u1).Add(uv.v1); }
  DrawHash& Add(Color c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
  DrawHash& Add(const Rect& r) { return Add(r.x).Add(r.y).Add(r.width).Add(r.height); }
  // A texture by its serial (SDL may give a later texture the same address).
  DrawHash& Add(SDL_Texture* t) {
    const std::uint64_t serial = Texture::SerialOf(t);
    HashMix(seed_, serial ? static_cast<std::size_t>(serial) : reinterpret_cast<std::uintptr_t>(t));
    return *this;
  }
  std::size_t value() const { return seed_; }

 private:
  std::size_t seed_;
};

enum DrawKind : std::size_t {
  kClearDraw = 1,
  kTexturedDraw,
  kTriangleDraw,
  kCellDraw,
  kPushClip,
  kPopClip
};

// A camera turned by half a turn leaves float crumbs in the axes (sin(pi) is not 0):
// a corner off by less than this many pixels still counts as upright.
constexpr float kUprightSlack = 0.01f;
bool Upright(const Parallelogram& p) {
  return std::abs(p.axisX.y) <= kUprightSlack && std::abs(p.axisY.x) <= kUprightSlack;
}
// Axes this close to a right angle (cosine) make a rotated rectangle, not a shear.
constexpr float kPerpendicularSlack = 1e-3f;
bool Rectangular(const Parallelogram& p) {
  return std::abs(glm::dot(p.axisX, p.axisY)) <=
         kPerpendicularSlack * glm::length(p.axisX) * glm::length(p.axisY);
}

float PixelScaleOf(const Parallelogram& where, glm::vec2 sourcePixels) {
  float sx = sourcePixels.x > 0.f ? glm::length(where.axisX) / sourcePixels.x : 0.f;
  float sy = sourcePixels.y > 0.f ? glm::length(where.axisY) / sourcePixels.y : 0.f;
  return std::max(sx, sy);
}

// One axis of a scaled copy cut down to the texels that reach [v0, v1) of the screen:
// the source texels and the whole pixels they are drawn on (a flip reads the source from
// its far end).
void CropScaledAxis(int& sourceStart, int& sourceLength, float& drawStart, float& drawLength,
                    float v0, float v1, bool flipped) {
  const float pixelsPerTexel = drawLength / static_cast<float>(sourceLength);
  const int firstTexel =
      std::clamp(static_cast<int>(std::floor((v0 - drawStart) / pixelsPerTexel)), 0, sourceLength);
  const int endTexel = std::clamp(static_cast<int>(std::ceil((v1 - drawStart) / pixelsPerTexel)),
                                  firstTexel, sourceLength);
  const float from = std::round(drawStart + static_cast<float>(firstTexel) * pixelsPerTexel);
  const float to = std::round(drawStart + static_cast<float>(endTexel) * pixelsPerTexel);
  sourceStart = flipped ? sourceStart + sourceLength - endTexel : sourceStart + firstTexel;
  sourceLength = endTexel - firstTexel;
  drawStart = from;
  drawLength = to - from;
}

// What SDL's software rotating copy holds while it draws: the source part at its drawn
// size, then that turned, its whole bounding box.
std::size_t TurnCopyBytes(float w, float h, const SDL_FRect& box) {
  return 4 * static_cast<std::size_t>(w * h + box.w * box.h);
}

// Cut positions along one axis of a nine-slice, as fractions of the target.
std::array<float, 4> SliceCuts(float before, float after, float targetSize) {
  if (targetSize <= 0.f) return {0.f, 0.f, 1.f, 1.f};
  float beforeShare = before / targetSize, afterShare = after / targetSize;
  if (beforeShare + afterShare > 1.f) {
    float shrink = 1.f / (beforeShare + afterShare);
    beforeShare *= shrink;
    afterShare *= shrink;
  }
  return {0.f, beforeShare, 1.f - afterShare, 1.f};
}
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl)
    : sdl_(sdl),
      textures_(budget_, sdl),
      slices_(budget_),
      baked_(budget_),
      fills_(budget_),
      textLines_(budget_, sdl) {
  outputHeight_ = static_cast<float>(outputSize().y);
}

void Renderer::DropTextures(SDL_Renderer* replacement) {
  budget_.Clear();
  drawnFrame_.reset();  // the target lost what it showed
  if (!replacement) return;
  sdl_ = replacement;
  textures_.SetRenderer(replacement);
  textLines_.SetRenderer(replacement);
  outputHeight_ = static_cast<float>(outputSize().y);
}

std::size_t Renderer::cachedTextures() const {
  return textures_.size() + slices_.size() + baked_.size() + textLines_.size() + fills_.size();
}

glm::ivec2 Renderer::outputSize() const {
  int w = 0, h = 0;
  if (!sdl_) return {0, 0};
  if (SDL_Texture* target = SDL_GetRenderTarget(sdl_)) {
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  } else {
    SDL_GetRendererOutputSize(sdl_, &w, &h);
  }
  return {w, h};
}

void Renderer::BeginFrame() {
  lastStats_ = stats_;
  stats_ = {};
  outputHeight_ = static_cast<float>(outputSize().y);
  budget_.BeginFrame();
  std::erase_if(turnsAsked_, [&](const auto& kv) { return kv.second.frame + 1 < budget_.frame(); });
}

void Renderer::BeginRecording() {
  recorder_.Clear();
  recordedClips_ = 0;
  recording_ = true;
}

bool Renderer::FinishRecording(bool force) {
  recording_ = false;
  const glm::ivec2 size = outputSize();
  recorder_.Mix(static_cast<std::size_t>(size.x));
  recorder_.Mix(static_cast<std::size_t>(size.y));
  const std::size_t frame = recorder_.hash();
  if (!force && drawnFrame_ == frame) {
    recorder_.Clear();
    stats_ = drawnStats_;
    ++framesSkipped_;
    budget_.SkipFrame();
    return false;
  }
  recorder_.Replay();
  while (!clips_.empty()) PopClipRect();  // a clip left open ends with its frame
  drawnFrame_ = frame;
  drawnStats_ = stats_;
  return true;
}

const Texture* Renderer::FillTexture(SDL_Color color, int width, int height) {
  const FillCache::Key key{PackTint(color), width, height};
  if (const Texture* made = fills_.Find(key)) return made;
  if (!fills_.Steady(key)) return nullptr;
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, Texture::kFormat);
  if (!pixels) return nullptr;
  SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, color.r, color.g, color.b, color.a));
  Texture fill(sdl_, pixels);
  SDL_FreeSurface(pixels);
  return fill ? fills_.Store(key, std::move(fill)) : nullptr;
}

double Renderer::CoveredArea(const SDL_FRect& r) const {
  glm::ivec2 size = outputSize();
  double x0 = std::max(0.f, r.x), y0 = std::max(0.f, r.y);
  double x1 = std::min(static_cast<float>(size.x), r.x + r.w),
         y1 = std::min(static_cast<float>(size.y), r.y + r.h);
  return x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0.0;
}

SDL_FPoint Renderer::ToSdl(glm::vec2 p) const { return {p.x, outputHeight_ - p.y}; }

void Renderer::Clear(Color color) {
  if (!sdl_) return;
  if (Deferring()) {
    recorder_.Add(DrawHash(kClearDraw).Add(color).value(), [this, color] { Clear(color); });
    return;
  }
  SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(sdl_);
}

void Renderer::DrawTriangles(SDL_Texture* texture, std::span<const Vertex2D> vertices,
                             std::span<const int> indices) {
  if (!sdl_ || vertices.empty()) return;
  if (Deferring()) {
    DrawHash hash(kTriangleDraw);
    hash.Add(texture);
    for (const Vertex2D& v : vertices) hash.Add(v.position).Add(v.uv).Add(v.color);
    for (int i : indices) hash.Add(static_cast<float>(i));
    recorder_.Add(hash.value(),
                  [this, texture, v = std::vector<Vertex2D>(vertices.begin(), vertices.end()),
                   i = std::vector<int>(indices.begin(), indices.end())] {
                    DrawTrianglesNow(texture, v, i);
                  });
    return;
  }
  DrawTrianglesNow(texture, vertices, indices);
}

void Renderer::DrawTrianglesNow(SDL_Texture* texture, std::span<const Vertex2D> vertices,
                                std::span<const int> indices) {
  scratch_.resize(vertices.size());
  // SDL 2.26's software triangle blitter can read past a texture's last texel when a
  // coordinate lands exactly on the edge (a crash at some scales), so keep samples
  // half a texel inside.
  float uMin = 0.f, uMax = 1.f, vMin = 0.f, vMax = 1.f;
  if (texture) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0 && tw > 0 && th > 0) {
      uMin = 0.5f / static_cast<float>(tw);
      uMax = 1.f - uMin;
      vMin = 0.5f / static_cast<float>(th);
      vMax = 1.f - vMin;
    }
  }
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex2D& v = vertices[i];
    SDL_FPoint uv{std::clamp(v.uv.x, uMin, uMax), std::clamp(v.uv.y, vMin, vMax)};
    scratch_[i] = SDL_Vertex{ToSdl(v.position), ToSdlColor(v.color), uv};
  }
  ++stats_.draws;
  ++stats_.triangleDraws;
  // Untextured geometry blends by the draw blend mode, which SDL starts at "none".
  if (!texture) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  Uint8 minAlpha = 255;
  for (const SDL_Vertex& v : scratch_) minAlpha = std::min(minAlpha, v.color.a);
  BlendWhile blend(texture, minAlpha < 255);
  SDL_RenderGeometry(sdl_, texture, scratch_.data(), static_cast<int>(scratch_.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void Renderer::DrawTexture(SDL_Texture* texture, const Parallelogram& where, const UvRect& uv,
                           Color tint) {
  if (Deferring()) {
    recorder_.Add(DrawHash(kTexturedDraw).Add(texture).Add(where).Add(uv).Add(tint).value(),
                  [this, texture, where, uv, tint] { DrawTextureNow(texture, where, uv, tint); });
    return;
  }
  DrawTextureNow(texture, where, uv, tint);
}

void Renderer::DrawTextureNow(SDL_Texture* texture, const Parallelogram& where, const UvRect& uv,
                              Color tint) {
  if (CopyAxisAligned(texture, where, uv, tint) || CopyRotated(texture, where, uv, tint)) return;
  DrawQuadTriangles(texture, where, uv, tint);
}

void Renderer::DrawQuadTriangles(SDL_Texture* texture, const Parallelogram& where, const UvRect& uv,
                                 Color tint) {
  const std::array<Vertex2D, 4> quad{
      Vertex2D{where.At(0.f, 0.f), {uv.u0, uv.v1}, tint},
      Vertex2D{where.At(1.f, 0.f), {uv.u1, uv.v1}, tint},
      Vertex2D{where.At(1.f, 1.f), {uv.u1, uv.v0}, tint},
      Vertex2D{where.At(0.f, 1.f), {uv.u0, uv.v0}, tint},
  };
  static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
  DrawTrianglesNow(texture, quad, kIndices);
}

// Unrotated quads (mirrored ones included) go through SDL's rectangle copy and fill,
// which the software renderer runs as blits; its triangle path is per pixel and many
// times slower. Only really rotated or sheared quads stay triangles.
bool Renderer::CopyAxisAligned(SDL_Texture* texture, const Parallelogram& where, const UvRect& uv,
                               Color tint, bool snapToSource) {
  if (!sdl_ || !Upright(where)) return false;
  const float w = where.axisX.x, h = where.axisY.y;
  if (w == 0.f || h == 0.f) return true;  // nothing to draw
  // Whole pixels, so that a texture made at the drawn size is copied 1:1.
  // Both edges rounded, not origin and size: quads that share an edge (slice cells,
  // tiles) then share it on screen too, with no pixel gap or overlap between them.
  const float left = std::round(std::min(where.origin.x, where.origin.x + w));
  const float right = std::round(std::max(where.origin.x, where.origin.x + w));
  const float top = std::round(outputHeight_ - std::max(where.origin.y, where.origin.y + h));
  const float bottom = std::round(outputHeight_ - std::min(where.origin.y, where.origin.y + h));
  SDL_FRect dst{left, top, right - left, bottom - top};
  ++stats_.draws;
  stats_.coveredPixels += CoveredArea(dst);
  const SDL_Color c = ToSdlColor(tint);
  if (!texture && c.a < 255 && dst.w * dst.h >= kLargeFillPixels) {
    // A large translucent fill (a screen dim) as a copy of a texture of that colour:
    // SDL's software blit with per-pixel alpha beats its blended rectangle fill.
    if (const Texture* fill = FillTexture(c, static_cast<int>(dst.w), static_cast<int>(dst.h))) {
      SDL_RenderCopyF(sdl_, fill->sdl(), nullptr, &dst);
      return true;
    }
  }
  if (!texture) {
    SDL_SetRenderDrawBlendMode(sdl_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl_, &dst);
    return true;
  }
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return true;
  const float u0 = std::min(uv.u0, uv.u1), u1 = std::max(uv.u0, uv.u1);
  const float v0 = std::min(uv.v0, uv.v1), v1 = std::max(uv.v0, uv.v1);
  SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)), 0,
               0};
  src.w = std::max(1, static_cast<int>(std::lround(u1 * tw)) - src.x);
  src.h = std::max(1, static_cast<int>(std::lround(v1 * th)) - src.y);
  // A texture within a pixel of the drawn size is drawn at its own size: a scaled blit
  // costs many times an unscaled one.
  if (snapToSource && std::abs(dst.w - static_cast<float>(src.w)) <= 1.f)
    dst.w = static_cast<float>(src.w);
  if (snapToSource && std::abs(dst.h - static_cast<float>(src.h)) <= 1.f)
    dst.h = static_cast<float>(src.h);
  int flip = SDL_FLIP_NONE;
  if ((w < 0.f) != (uv.u1 < uv.u0)) flip |= SDL_FLIP_HORIZONTAL;
  if ((h < 0.f) != (uv.v1 < uv.v0)) flip |= SDL_FLIP_VERTICAL;
  bool cut = false;
  if (dst.w != static_cast<float>(src.w) || dst.h != static_cast<float>(src.h)) {
    ++stats_.scaledCopies;
    cut = CropScaledCopy(src, dst, flip);
  }
  // SDL flips and tints on every draw, several times slower than a plain copy.
  const bool tinted = PackTint(c) != 0xffffffff;
  const bool unscaled = dst.w == static_cast<float>(src.w) && dst.h == static_cast<float>(src.h);
  if (unscaled && (flip != SDL_FLIP_NONE || (tinted && dst.w * dst.h >= kLargeFillPixels)) &&
      CopyBakedPart(texture, src, dst, flip, c)) {
    return true;
  }
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  BlendWhile blend(texture, c.a < 255);
  // A cut copy still reaches past the target: SDL scales it into a buffer of its own
  // first, in two bands of rows a buffer of half the size, used again for the second.
  const int bands = cut && src.h >= 2 ? 2 : 1;
  const int firstRows = src.h / bands;
  const float perRow = dst.h / static_cast<float>(src.h);
  for (int band = 0; band < bands; ++band) {
    SDL_Rect rows = src;
    SDL_FRect at = dst;
    if (bands > 1) {
      rows.y = band == 0 ? src.y : src.y + firstRows;
      rows.h = band == 0 ? firstRows : src.h - firstRows;
      // Rows from the top of the source; a vertical flip draws them from the bottom.
      const int above =
          (flip & SDL_FLIP_VERTICAL) ? src.y + src.h - (rows.y + rows.h) : rows.y - src.y;
      const float top = std::round(dst.y + static_cast<float>(above) * perRow);
      const float bottom = std::round(dst.y + static_cast<float>(above + rows.h) * perRow);
      at = {dst.x, top, dst.w, bottom - top};
    }
    if (flip == SDL_FLIP_NONE) {
      SDL_RenderCopyF(sdl_, texture, &rows, &at);
    } else {
      SDL_RenderCopyExF(sdl_, texture, &rows, &at, 0.0, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    }
  }
  return true;
}

// SDL scales a copy that reaches past the target in full into a buffer of its own first,
// then copies the part on the target: a sliced sheet's stretched centre, or a sky drawn
// from a larger part, made a buffer of twice the screen and scaled every pixel of it.
// Larger than twice the target and mostly off it, such a copy is cut down to the texels
// that reach it (which moves texel edges by up to a pixel).
bool Renderer::CropScaledCopy(SDL_Rect& src, SDL_FRect& dst, int flip) const {
  const glm::ivec2 size = outputSize();
  const SDL_Rect view = intoTarget_ > 0 ? SDL_Rect{0, 0, size.x, size.y} : ClipOnScreen();
  const float x0 = std::max(dst.x, static_cast<float>(view.x));
  const float x1 = std::min(dst.x + dst.w, static_cast<float>(view.x + view.w));
  const float y0 = std::max(dst.y, static_cast<float>(view.y));
  const float y1 = std::min(dst.y + dst.h, static_cast<float>(view.y + view.h));
  if (x1 <= x0 || y1 <= y0) return false;
  const bool pastTarget = dst.x < 0.f || dst.y < 0.f ||
                          dst.x + dst.w > static_cast<float>(size.x) ||
                          dst.y + dst.h > static_cast<float>(size.y);
  const float targetArea = static_cast<float>(size.x) * static_cast<float>(size.y);
  if (!pastTarget || dst.w * dst.h < kCroppedCopyTargets * targetArea ||
      (x1 - x0) * (y1 - y0) >= kCroppedCopyShare * dst.w * dst.h) {
    return false;
  }
  SDL_Rect cut = src;
  SDL_FRect at = dst;
  CropScaledAxis(cut.x, cut.w, at.x, at.w, x0, x1, (flip & SDL_FLIP_HORIZONTAL) != 0);
  CropScaledAxis(cut.y, cut.h, at.y, at.h, y0, y1, (flip & SDL_FLIP_VERTICAL) != 0);
  if (cut.w <= 0 || cut.h <= 0 || at.w <= 0.f || at.h <= 0.f) return false;
  src = cut;
  dst = at;
  return true;
}

bool Renderer::VisibleFractions(const Parallelogram& where, glm::vec2& lo, glm::vec2& hi) const {
  const float det = where.axisX.x * where.axisY.y - where.axisY.x * where.axisX.y;
  if (det == 0.f) return false;
  Rect view{0.f, 0.f, static_cast<float>(outputSize().x), outputHeight_};
  if (!clips_.empty()) view = clips_.back();
  const std::array<glm::vec2, 4> corners{glm::vec2{view.x, view.y},
                                         glm::vec2{view.x + view.width, view.y},
                                         glm::vec2{view.x, view.y + view.height},
                                         glm::vec2{view.x + view.width, view.y + view.height}};
  lo = glm::vec2(1.f);
  hi = glm::vec2(0.f);
  for (glm::vec2 corner : corners) {
    const glm::vec2 d = corner - where.origin;
    const glm::vec2 f{(d.x * where.axisY.y - d.y * where.axisY.x) / det,
                      (where.axisX.x * d.y - where.axisX.y * d.x) / det};
    lo = glm::min(lo, f);
    hi = glm::max(hi, f);
  }
  lo = glm::max(lo, glm::vec2(0.f));
  hi = glm::min(hi, glm::vec2(1.f));
  return hi.x > lo.x && hi.y > lo.y;
}

bool Renderer::VisibleTexels(const Parallelogram& where, const UvRect& uv, glm::ivec2 textureSize,
                             SDL_Rect& src, Parallelogram& part) const {
  glm::vec2 lo, hi;
  if (!VisibleFractions(where, lo, hi)) return false;
  const float tw = static_cast<float>(textureSize.x), th = static_cast<float>(textureSize.y);
  // Fractions to texels (v = 0 is the image's bottom row) and back.
  auto texelX = [&](float u) { return (uv.u0 + u * (uv.u1 - uv.u0)) * tw; };
  auto texelY = [&](float v) { return (uv.v1 + v * (uv.v0 - uv.v1)) * th; };
  auto fractionU = [&](int x) { return (static_cast<float>(x) / tw - uv.u0) / (uv.u1 - uv.u0); };
  auto fractionV = [&](int y) { return (static_cast<float>(y) / th - uv.v1) / (uv.v0 - uv.v1); };
  const int srcX0 = static_cast<int>(std::lround(std::min(uv.u0, uv.u1) * tw));
  const int srcX1 = static_cast<int>(std::lround(std::max(uv.u0, uv.u1) * tw));
  const int srcY0 = static_cast<int>(std::lround(std::min(uv.v0, uv.v1) * th));
  const int srcY1 = static_cast<int>(std::lround(std::max(uv.v0, uv.v1) * th));
  // Whole texels, one texel of margin around.
  const int x0 =
      std::max(srcX0, static_cast<int>(std::floor(std::min(texelX(lo.x), texelX(hi.x)))) - 1);
  const int x1 =
      std::min(srcX1, static_cast<int>(std::ceil(std::max(texelX(lo.x), texelX(hi.x)))) + 1);
  const int y0 =
      std::max(srcY0, static_cast<int>(std::floor(std::min(texelY(lo.y), texelY(hi.y)))) - 1);
  const int y1 =
      std::min(srcY1, static_cast<int>(std::ceil(std::max(texelY(lo.y), texelY(hi.y)))) + 1);
  if (x1 <= x0 || y1 <= y0) return false;
  const float fu0 = std::min(fractionU(x0), fractionU(x1)),
              fu1 = std::max(fractionU(x0), fractionU(x1));
  const float fv0 = std::min(fractionV(y0), fractionV(y1)),
              fv1 = std::max(fractionV(y0), fractionV(y1));
  part = {where.At(fu0, fv0), where.axisX * (fu1 - fu0), where.axisY * (fv1 - fv0)};
  src = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

// SDL's software triangles are per pixel and several times slower than its rotating
// copy; that copy turns the whole source rectangle, so only the texels that can land
// on screen are handed to it.
bool Renderer::CopyRotated(SDL_Texture* texture, const Parallelogram& where, const UvRect& uv,
                           Color tint) {
  if (!sdl_ || !texture) return false;
  if (glm::length(where.axisX) == 0.f || glm::length(where.axisY) == 0.f || uv.u0 == uv.u1 ||
      uv.v0 == uv.v1) {
    return true;  // nothing to draw
  }
  if (!Rectangular(where)) return false;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return true;
  SDL_Rect src;
  Parallelogram part;
  if (!VisibleTexels(where, uv, {tw, th}, src, part)) return true;
  float w = glm::length(part.axisX), h = glm::length(part.axisY);
  // At its own size the copy is only turned, not scaled first.
  if (std::abs(w - static_cast<float>(src.w)) <= 1.f) w = static_cast<float>(src.w);
  if (std::abs(h - static_cast<float>(src.h)) <= 1.f) h = static_cast<float>(src.h);
  const SDL_FPoint centre = ToSdl(part.origin + 0.5f * (part.axisX + part.axisY));
  // Screen y runs down: SDL's angle is clockwise on screen.
  const double angle = std::atan2(-where.axisX.y, where.axisX.x) * 180.0 / kPi;
  const bool mirrored = where.axisX.x * where.axisY.y - where.axisX.y * where.axisY.x < 0.f;
  int flip = SDL_FLIP_NONE;
  if (uv.u1 < uv.u0) flip |= SDL_FLIP_HORIZONTAL;
  if (mirrored != (uv.v1 < uv.v0)) flip |= SDL_FLIP_VERTICAL;
  // The turned image's bounding box, and a pixel to spare for the baked copy.
  const double along = std::abs(std::cos(angle * kPi / 180.0)),
               across = std::abs(std::sin(angle * kPi / 180.0));
  const float halfW = static_cast<float>(0.5 * (w * along + h * across));
  const float halfH = static_cast<float>(0.5 * (w * across + h * along));
  const SDL_FRect box{centre.x - halfW, centre.y - halfH, 2.f * halfW, 2.f * halfH};
  const SDL_Color c = ToSdlColor(tint);
  const glm::ivec2 bakedSize{2 * (static_cast<int>(std::ceil(halfW)) + 1),
                             2 * (static_cast<int>(std::ceil(halfH)) + 1)};
  const BakedCopyCache::Key key{Texture::SerialOf(texture),
                                src,
                                static_cast<int>(std::lround(w)),
                                static_cast<int>(std::lround(h)),
                                static_cast<int>(std::lround(angle * 100.0)),
                                flip,
                                PackTint(c)};
  const Texture* baked = Baked(texture, key, bakedSize);
  if (!baked && TurnCopyBytes(w, h, box) > kLargestTurnCopyBytes) {
    DrawQuadTriangles(texture, where, uv, tint);
    return true;
  }
  ++stats_.draws;
  ++stats_.rotatedCopies;
  stats_.coveredPixels += std::min(static_cast<double>(w) * h, CoveredArea(box));
  if (baked) {
    const SDL_FRect at{std::round(centre.x - 0.5f * static_cast<float>(bakedSize.x)),
                       std::round(centre.y - 0.5f * static_cast<float>(bakedSize.y)),
                       static_cast<float>(bakedSize.x), static_cast<float>(bakedSize.y)};
    SDL_RenderCopyF(sdl_, baked->sdl(), nullptr, &at);
  } else {
    CopyTurned(texture, src, {centre.x - 0.5f * w, centre.y - 0.5f * h, w, h}, angle, flip, c);
  }
  return true;
}

// Off quarter turns SDL's turn samples the nearest texel, as its triangles do:
// smoothing every frame costs as much as the triangles (a baked copy is smoothed).
void Renderer::CopyTurned(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                          double angle, int flip, SDL_Color tint) {
  const double quarterTurns = angle / 90.0;
  const bool quarterTurn = std::abs(quarterTurns - std::round(quarterTurns)) < 1e-4;
  SDL_ScaleMode mode = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(texture, &mode);
  if (!quarterTurn) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  {
    BlendWhile blend(texture, true);
    SDL_RenderCopyExF(sdl_, texture, &src, &dst, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  }
  if (!quarterTurn) SDL_SetTextureScaleMode(texture, mode);
}

bool Renderer::CopyBakedPart(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                             int flip, SDL_Color tint) {
  const SDL_Rect clip = ClipOnScreen();
  const SDL_FRect view{static_cast<float>(clip.x), static_cast<float>(clip.y),
                       static_cast<float>(clip.w), static_cast<float>(clip.h)};
  const float x0 = std::max(dst.x, view.x), x1 = std::min(dst.x + dst.w, view.x + view.w);
  const float y0 = std::max(dst.y, view.y), y1 = std::min(dst.y + dst.h, view.y + view.h);
  if (x1 <= x0 || y1 <= y0) return true;  // off screen
  // The visible rectangle in the source; a flip reads it from the other side.
  const int left = static_cast<int>(x0 - dst.x), right = static_cast<int>(dst.x + dst.w - x1);
  const int top = static_cast<int>(y0 - dst.y), bottom = static_cast<int>(dst.y + dst.h - y1);
  const SDL_Rect part{src.x + ((flip & SDL_FLIP_HORIZONTAL) ? right : left),
                      src.y + ((flip & SDL_FLIP_VERTICAL) ? bottom : top),
                      static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
  const BakedCopyCache::Key key{
      Texture::SerialOf(texture), part, part.w, part.h, 0, flip, PackTint(tint)};
  const Texture* baked = Baked(texture, key, {part.w, part.h});
  if (!baked) return false;
  const SDL_FRect where{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderCopyF(sdl_, baked->sdl(), nullptr, &where);
  return true;
}

const Texture* Renderer::Baked(SDL_Texture* source, const BakedCopyCache::Key& key,
                               glm::ivec2 size) {
  if (key.texture == 0 || size.x <= 0 || size.y <= 0) return nullptr;
  if (const Texture* found = baked_.Find(key)) return found;
  const bool turning = key.centiDegrees != 0 && Turning(key);
  if (!baked_.Steady(key) || turning) return nullptr;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(source, &mode);
  const SDL_Color c = UnpackTint(key.tint);
  Texture target = DrawIntoNewTarget(size, [&] {
    // Copied as they are, alpha and all (blending onto the cleared target would store
    // premultiplied colours); blended once when the baked copy is drawn.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(source, c.a);
    const SDL_FRect dst{0.5f * static_cast<float>(size.x - key.width),
                        0.5f * static_cast<float>(size.y - key.height),
                        static_cast<float>(key.width), static_cast<float>(key.height)};
    SDL_RenderCopyExF(sdl_, source, &key.src, &dst, key.centiDegrees / 100.0, nullptr,
                      static_cast<SDL_RendererFlip>(key.flip));
    SDL_SetTextureBlendMode(source, mode);
  });
  if (!target) return nullptr;
  // An opaque image only flipped stays opaque: copied without blending.
  if (mode == SDL_BLENDMODE_NONE && key.centiDegrees % 9000 == 0 && c.a == 255) {
    SDL_SetTextureBlendMode(target.sdl(), SDL_BLENDMODE_NONE);
  }
  return baked_.Store(key, std::move(target));
}

// Twin sprites under a turning camera asked for each new turn twice in its frame, and
// had each baked (about 4 MiB a frame for a level's two walls): a texture drawn turned
// in the previous frame, but not at this turn, is turning and not baked.
bool Renderer::Turning(const BakedCopyCache::Key& key) {
  TurnsAsked& asked = turnsAsked_[key.texture];
  if (asked.frame != budget_.frame()) {
    if (asked.frame + 1 == budget_.frame()) {
      std::swap(asked.previous, asked.current);
    } else {
      asked.previous.clear();
    }
    asked.current.clear();
    asked.frame = budget_.frame();
  }
  if (std::find(asked.current.begin(), asked.current.end(), key.centiDegrees) ==
      asked.current.end())
    asked.current.push_back(key.centiDegrees);
  return !asked.previous.empty() && std::find(asked.previous.begin(), asked.previous.end(),
                                              key.centiDegrees) == asked.previous.end();
}

void Renderer::FillParallelogram(const Parallelogram& where, Color color) {
  DrawTexture(nullptr, where, UvRect{}, color);
}

void Renderer::FillRect(const Rect& rect, Color color) {
  FillParallelogram(Parallelogram::FromRect(rect.x, rect.y, rect.width, rect.height), color);
}

void Renderer::DrawRectOutline(const Rect& r, Color color, float t) {
  FillRect({r.x, r.y, r.width, t}, color);
  FillRect({r.x, r.y + r.height - t, r.width, t}, color);
  FillRect({r.x, r.y + t, t, r.height - 2 * t}, color);
  FillRect({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, color);
}

const Texture* Renderer::SpriteTexture(const Sprite& sprite, float pixelScale) {
  return textures_.Get(sprite.source(), pixelScale);
}

void Renderer::DrawSprite(const Sprite& sprite, const Parallelogram& where, Color tint) {
  const float scale = PixelScaleOf(where, sprite.rectSize());
  if (DrawVisiblePart(sprite, where, scale, tint)) return;
  const Texture* tex = SpriteTexture(sprite, scale);
  if (!tex) return;
  DrawTexture(tex->sdl(), where, sprite.uv(), tint);
}

// A vector sprite much larger than the view (a backdrop) is rasterised only where the
// view shows it: most of the time of a start-up went into skies drawn off screen. A
// turned one takes the part under the circle around the view, which a camera rolling
// about its centre never leaves: its turn is drawn from the one part.
bool Renderer::DrawVisiblePart(const Sprite& sprite, const Parallelogram& where, float scale,
                               Color tint) {
  const SpriteSource& source = *sprite.source();
  glm::vec2 lo, hi;  // the visible fractions of the quad (u right along axisX, v up along axisY)
  if (!VisibleFractions(where, lo, hi)) return true;  // entirely off screen
  if (!source.isVector()) return false;
  const bool turned = !Upright(where) && Rectangular(where);
  const bool mirrored = where.axisX.x < 0.f || where.axisY.y < 0.f;  // a flip, or a half turn
  if ((turned || mirrored) && DrawTurnedView(sprite, where, tint)) return true;
  if (turned) RollProofFractions(where, lo, hi);
  if ((hi.x - lo.x) * (hi.y - lo.y) > kVisiblePartShare) return false;
  // In whole source pixels from the top-left, a pixel of margin around.
  const UvRect uv = sprite.uv();
  const float sw = static_cast<float>(source.width()), sh = static_cast<float>(source.height());
  auto sourceX = [&](float u) { return (uv.u0 + u * (uv.u1 - uv.u0)) * sw; };
  auto sourceY = [&](float v) { return (uv.v0 + (1.f - v) * (uv.v1 - uv.v0)) * sh; };
  const int x0 =
      std::max(0, static_cast<int>(std::floor(std::min(sourceX(lo.x), sourceX(hi.x)))) - 1);
  const int x1 = std::min(source.width(),
                          static_cast<int>(std::ceil(std::max(sourceX(lo.x), sourceX(hi.x)))) + 1);
  const int y0 =
      std::max(0, static_cast<int>(std::floor(std::min(sourceY(hi.y), sourceY(lo.y)))) - 1);
  const int y1 = std::min(source.height(),
                          static_cast<int>(std::ceil(std::max(sourceY(hi.y), sourceY(lo.y)))) + 1);
  if (x1 <= x0 || y1 <= y0) return true;
  SDL_Rect part{x0, y0, x1 - x0, y1 - y0};
  const Texture* tex = textures_.GetPart(sprite.source(), scale, part);
  if (!tex || !*tex) return false;
  // Where the part made (the one asked for, or a larger one holding it) lands: back
  // from source pixels to quad fractions.
  auto toU = [&](float x) { return (x / sw - uv.u0) / (uv.u1 - uv.u0); };
  auto toV = [&](float y) { return 1.f - (y / sh - uv.v0) / (uv.v1 - uv.v0); };
  const float pu0 = toU(static_cast<float>(part.x)), pu1 = toU(static_cast<float>(part.x + part.w));
  const float pv0 = toV(static_cast<float>(part.y + part.h)), pv1 = toV(static_cast<float>(part.y));
  const Parallelogram partWhere{where.At(pu0, pv0), where.axisX * (pu1 - pu0),
                                where.axisY * (pv1 - pv0)};
  DrawTexture(tex->sdl(), partWhere, UvRect{}, tint);
  return true;
}

// A turned or mirrored vector sprite that covers the whole view, still from one frame
// to the next, is rasterised straight into the view, turned: one plain copy, no
// turned or flipped copy of a texture.
bool Renderer::DrawTurnedView(const Sprite& sprite, const Parallelogram& where, Color tint) {
  const SDL_Color c = ToSdlColor(tint);
  if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
  const SDL_Rect view = ClipOnScreen();
  if (view.w <= 0 || view.h <= 0 || !CoversRect(where, view)) return false;
  // Source pixels (from the top-left) to the view's pixels (from its top-left, y down).
  const SpriteSource& source = *sprite.source();
  const UvRect uv = sprite.uv();
  const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
  if (du == 0.f || dv == 0.f) return false;
  const glm::vec2 perX = where.axisX / (static_cast<float>(source.width()) * du);
  const glm::vec2 perY = -where.axisY / (static_cast<float>(source.height()) * dv);
  const glm::vec2 atOrigin =
      where.origin + where.axisY - (uv.u0 / du) * where.axisX + (uv.v0 / dv) * where.axisY;
  TextureCache::TurnedView turned;
  turned.map[0] = perX.x;
  turned.map[1] = -perX.y;
  turned.map[2] = perY.x;
  turned.map[3] = -perY.y;
  turned.map[4] = atOrigin.x - static_cast<float>(view.x);
  turned.map[5] = outputHeight_ - atOrigin.y - static_cast<float>(view.y);
  turned.width = view.w;
  turned.height = view.h;
  const Texture* tex = textures_.GetTurned(sprite.source(), turned);
  if (!tex || !*tex) return false;
  // The view's pixels from its bottom-left, as every draw takes them: a 1:1 copy.
  const float bottom = outputHeight_ - static_cast<float>(view.y + view.h);
  DrawTexture(tex->sdl(),
              Parallelogram::FromRect(static_cast<float>(view.x), bottom,
                                      static_cast<float>(view.w), static_cast<float>(view.h)),
              UvRect{}, Color::White());
  return true;
}

bool Renderer::CoversRect(const Parallelogram& where, const SDL_Rect& rect) const {
  const float det = where.axisX.x * where.axisY.y - where.axisY.x * where.axisX.y;
  if (det == 0.f) return false;
  // A pixel to spare all round: the quad's smoothed edge stays off the rectangle.
  const float margin = 1.f;
  const float x0 = static_cast<float>(rect.x) - margin,
              x1 = static_cast<float>(rect.x + rect.w) + margin;
  const float y0 = outputHeight_ - static_cast<float>(rect.y + rect.h) - margin;
  const float y1 = outputHeight_ - static_cast<float>(rect.y) + margin;
  for (glm::vec2 corner :
       {glm::vec2{x0, y0}, glm::vec2{x1, y0}, glm::vec2{x0, y1}, glm::vec2{x1, y1}}) {
    const glm::vec2 d = corner - where.origin;
    const glm::vec2 f{(d.x * where.axisY.y - d.y * where.axisY.x) / det,
                      (where.axisX.x * d.y - where.axisX.y * d.x) / det};
    if (f.x < 0.f || f.x > 1.f || f.y < 0.f || f.y > 1.f) return false;
  }
  return true;
}

bool Renderer::CoversView(const Parallelogram& where) const {
  return CoversRect(where, ClipOnScreen());
}

void Renderer::RollProofFractions(const Parallelogram& where, glm::vec2& lo, glm::vec2& hi) const {
  Rect view{0.f, 0.f, static_cast<float>(outputSize().x), outputHeight_};
  if (!clips_.empty()) view = clips_.back();
  const float det = where.axisX.x * where.axisY.y - where.axisY.x * where.axisX.y;
  const float lengthX = glm::length(where.axisX), lengthY = glm::length(where.axisY);
  if (det == 0.f || lengthX == 0.f || lengthY == 0.f) return;
  const glm::vec2 d =
      glm::vec2(view.x + 0.5f * view.width, view.y + 0.5f * view.height) - where.origin;
  const glm::vec2 centre{(d.x * where.axisY.y - d.y * where.axisY.x) / det,
                         (where.axisX.x * d.y - where.axisX.y * d.x) / det};
  const float radius = 0.5f * std::hypot(view.width, view.height);
  const glm::vec2 reach{radius / lengthX, radius / lengthY};
  lo = glm::max(centre - reach, glm::vec2(0.f));
  hi = glm::min(centre + reach, glm::vec2(1.f));
}

void Renderer::DrawSlicedSprite(const Sprite& sprite, const Parallelogram& where,
                                glm::vec2 whereSize, Color tint) {
  if (!sprite.hasBorder()) return DrawSprite(sprite, where, tint);
  const Texture* tex = SpriteTexture(sprite, PixelScaleOf(where, whereSize));
  if (!tex) return;
  // A turned one too is composed upright and turned whole: cells turned one by one
  // would show the background through their smoothed edges.
  if (Upright(where) || Rectangular(where)) {
    NineSliceCache::Key key{sprite.source()->id(), sprite.uv(), sprite.border(),
                            static_cast<int>(std::lround(glm::length(where.axisX))),
                            static_cast<int>(std::lround(glm::length(where.axisY)))};
    Parallelogram drawnAt = where;
    ShownSlicePart(where, key, drawnAt);
    const Texture* composed = slices_.Find(key);
    if (!composed && key.width > 0 && key.height > 0 && slices_.Steady(key)) {
      composed = ComposeSliced(sprite, *tex, whereSize, key);
    }
    if (composed && *composed) return DrawTexture(composed->sdl(), drawnAt, UvRect{}, tint);
  }
  DrawSliceCells(sprite, *tex, where, whereSize, tint);
}

void Renderer::DrawSliceCells(const Sprite& sprite, const Texture& tex, const Parallelogram& where,
                              glm::vec2 whereSize, Color tint) {
  glm::vec4 b = sprite.border();  // l, b, r, t
  UvRect uv = sprite.uv();
  float srcW = static_cast<float>(sprite.source()->width());
  float srcH = static_cast<float>(sprite.source()->height());
  std::array<float, 4> cx = SliceCuts(b.x, b.z, whereSize.x);
  std::array<float, 4> cy = SliceCuts(b.y, b.w, whereSize.y);
  std::array<float, 4> us{uv.u0, uv.u0 + b.x / srcW, uv.u1 - b.z / srcW, uv.u1};
  std::array<float, 4> vs{uv.v1, uv.v1 - b.y / srcH, uv.v0 + b.w / srcH, uv.v0};  // bottom to top
  // One quad per cell, so unrotated slices take the rectangle copy path, at their
  // drawn size: a cell a pixel short would open a seam beside its neighbour.
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (cx[i + 1] <= cx[i] || cy[j + 1] <= cy[j]) continue;
      glm::vec2 origin = where.At(cx[i], cy[j]);
      Parallelogram cell{origin, where.axisX * (cx[i + 1] - cx[i]),
                         where.axisY * (cy[j + 1] - cy[j])};
      DrawSliceCell(tex.sdl(), cell, UvRect{us[i], vs[j + 1], us[i + 1], vs[j]}, tint);
    }
  }
}

void Renderer::DrawSliceCell(SDL_Texture* texture, const Parallelogram& cell, const UvRect& uv,
                             Color tint) {
  if (Deferring()) {
    recorder_.Add(DrawHash(kCellDraw).Add(texture).Add(cell).Add(uv).Add(tint).value(),
                  [this, texture, cell, uv, tint] { DrawSliceCell(texture, cell, uv, tint); });
    return;
  }
  if (!CopyAxisAligned(texture, cell, uv, tint, false)) DrawTexture(texture, cell, uv, tint);
}

// A sheet over the whole view and much larger than it (a level's night) is composed
// only where the view shows it: its whole drawn size held a composition of twice the
// screen. Upright and unmirrored only; a turned one is composed whole and turned. One
// that scrolls is drawn in cells, as any sliced sprite whose drawn size changes.
void Renderer::ShownSlicePart(const Parallelogram& where, NineSliceCache::Key& key,
                              Parallelogram& drawnAt) const {
  if (!Upright(where) || where.axisX.x <= 0.f || where.axisY.y <= 0.f) return;
  // Where the whole composition lands, as CopyAxisAligned puts it: whole pixels.
  const int left = static_cast<int>(std::lround(where.origin.x));
  const int top = static_cast<int>(std::lround(outputHeight_ - (where.origin.y + where.axisY.y)));
  const SDL_Rect whole{left, top, key.width, key.height};
  const SDL_Rect view = ClipOnScreen();
  SDL_Rect shown;
  if (!SDL_IntersectRect(&whole, &view, &shown) || !SDL_RectEquals(&shown, &view)) return;
  const double share = static_cast<double>(shown.w) * shown.h /
                       (static_cast<double>(whole.w) * static_cast<double>(whole.h));
  if (share >= kVisiblePartShare) return;
  key.part = {shown.x - left, shown.y - top, shown.w, shown.h};
  drawnAt = Parallelogram::FromRect(static_cast<float>(shown.x),
                                    outputHeight_ - static_cast<float>(shown.y + shown.h),
                                    static_cast<float>(shown.w), static_cast<float>(shown.h));
}

const Texture* Renderer::ComposeSliced(const Sprite& sprite, const Texture& tex,
                                       glm::vec2 whereSize, const NineSliceCache::Key& key) {
  const bool part = key.part.w > 0 && key.part.h > 0;
  const SDL_Rect made = part ? key.part : SDL_Rect{0, 0, key.width, key.height};
  Texture target = DrawIntoNewTarget({made.w, made.h}, [&] {
    // Cells do not overlap: copy them, alpha and all, and blend once when drawn.
    SDL_SetTextureBlendMode(tex.sdl(), SDL_BLENDMODE_NONE);
    // The whole, placed so that the part made falls on the target (y up from its bottom).
    const Parallelogram whole = Parallelogram::FromRect(
        static_cast<float>(-made.x), static_cast<float>(made.h + made.y - key.height),
        static_cast<float>(key.width), static_cast<float>(key.height));
    DrawSliceCells(sprite, tex, whole, whereSize, Color::White());
    SDL_SetTextureBlendMode(tex.sdl(), SDL_BLENDMODE_BLEND);
  });
  if (!target) return nullptr;
  return slices_.Store(key, std::move(target));
}

Texture Renderer::DrawIntoNewTarget(glm::ivec2 size, const std::function<void()>& draw) {
  Texture target = Texture::RenderTarget(sdl_, size.x, size.y);
  if (!target) return target;
  SDL_Texture* previousTarget = SDL_GetRenderTarget(sdl_);
  const float previousHeight = outputHeight_;
  const FrameStats counted = stats_;
  if (SDL_SetRenderTarget(sdl_, target.sdl()) != 0) return Texture();
  ++intoTarget_;  // drawn now, whatever the frame holds back
  SDL_RenderSetClipRect(sdl_, nullptr);
  outputHeight_ = static_cast<float>(size.y);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
  SDL_RenderClear(sdl_);
  draw();
  --intoTarget_;
  SDL_SetRenderTarget(sdl_, previousTarget);
  outputHeight_ = previousHeight;
  stats_ = counted;  // what is drawn into the target is not part of the frame
  ApplyClip();
  return target;
}

void Renderer::DrawText(const TextLayout& layout, Font& font, glm::vec2 topLeft, glm::vec2 unitX,
                        glm::vec2 unitDown, Color color) {
  for (const TextPiece& piece : layout.pieces()) {
    const Texture* tex = textLines_.Get(font, piece.text, piece.pixelSize, piece.style);
    if (!tex) continue;
    glm::vec2 pieceTopLeft = topLeft + piece.position.x * unitX + piece.position.y * unitDown;
    float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    Parallelogram where{pieceTopLeft + h * unitDown, w * unitX, -h * unitDown};
    Color c = piece.color.value_or(color);
    if (piece.color) c.a *= color.a;
    DrawTexture(tex->sdl(), where, UvRect{}, c);
  }
}

void Renderer::DrawTextLine(std::string_view text, Font& font, int pixelSize, FontStyle style,
                            glm::vec2 topLeft, Color color) {
  const Texture* tex = textLines_.Get(font, std::string(text), pixelSize, style);
  if (!tex) return;
  float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
  DrawTexture(tex->sdl(), Parallelogram{topLeft - glm::vec2(0.f, h), {w, 0.f}, {0.f, h}}, UvRect{},
              color);
}

void Renderer::PushClipRect(const Rect& rect) {
  if (Deferring()) {
    ++recordedClips_;
    recorder_.Add(DrawHash(kPushClip).Add(rect).value(), [this, rect] { PushClipRectNow(rect); });
    return;
  }
  PushClipRectNow(rect);
}

void Renderer::PushClipRectNow(const Rect& rect) {
  Rect r = rect;
  if (!clips_.empty()) {
    const Rect& outer = clips_.back();
    float x0 = std::max(r.x, outer.x), y0 = std::max(r.y, outer.y);
    float x1 = std::min(r.x + r.width, outer.x + outer.width),
          y1 = std::min(r.y + r.height, outer.y + outer.height);
    r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  clips_.push_back(r);
  ApplyClip();
}

void Renderer::PopClipRect() {
  if (Deferring()) {
    if (recordedClips_ > 0) --recordedClips_;
    recorder_.Add(kPopClip, [this] { PopClipRect(); });
    return;
  }
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

SDL_Rect Renderer::ClipOnScreen() const {
  if (clips_.empty()) return {0, 0, outputSize().x, static_cast<int>(outputHeight_)};
  const Rect& r = clips_.back();
  int x0 = static_cast<int>(std::floor(r.x));
  int x1 = static_cast<int>(std::ceil(r.x + r.width));
  int top = static_cast<int>(std::floor(outputHeight_ - (r.y + r.height)));
  int bottom = static_cast<int>(std::ceil(outputHeight_ - r.y));
  return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

void Renderer::ApplyClip() {
  if (!sdl_) return;
  if (clips_.empty()) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    return;
  }
  SDL_Rect sdlRect = ClipOnScreen();
  if (sdlRect.w == 0 || sdlRect.h == 0) {
    // SDL treats an empty rectangle as "no clipping"; clip to one pixel off screen instead.
    sdlRect = {-2, -2, 1, 1};
  }
  SDL_RenderSetClipRect(sdl_, &sdlRect);
}

}  // namespace engine
