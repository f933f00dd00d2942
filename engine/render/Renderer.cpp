#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {
SDL_Color ToSdlColor(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

float PixelScaleOf(const Parallelogram& where, glm::vec2 sourcePixels) {
  float sx = sourcePixels.x > 0.f ? glm::length(where.axisX) / sourcePixels.x : 0.f;
  float sy = sourcePixels.y > 0.f ? glm::length(where.axisY) / sourcePixels.y : 0.f;
  return std::max(sx, sy);
}

// Cut positions along one axis of a nine-slice, as fractions of the target.
std::array<float, 4> SliceCuts(float before, float after, float targetSize) {
  if (targetSize <= 0.f) return {0.f, 0.f, 1.f, 1.f};
  float a = before / targetSize, b = after / targetSize;
  if (a + b > 1.f) {
    float k = 1.f / (a + b);
    a *= k;
    b *= k;
  }
  return {0.f, a, 1.f - b, 1.f};
}
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), textures_(sdl), textLines_(sdl) {
  outputHeight_ = static_cast<float>(outputSize().y);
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
  outputHeight_ = static_cast<float>(outputSize().y);
  textLines_.NextFrame();
  textLines_.Prune();
  textures_.DropExpired();
}

SDL_FPoint Renderer::ToSdl(glm::vec2 p) const { return {p.x, outputHeight_ - p.y}; }

void Renderer::Clear(Color color) {
  if (!sdl_) return;
  SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(sdl_);
}

void Renderer::DrawTriangles(SDL_Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices) {
  if (!sdl_ || vertices.empty()) return;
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
  // Untextured geometry blends by the draw blend mode, which SDL starts at "none".
  if (!texture) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(sdl_, texture, scratch_.data(), static_cast<int>(scratch_.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void Renderer::DrawTexture(SDL_Texture* texture, const Parallelogram& where, const UvRect& uv, Color tint) {
  const std::array<Vertex2D, 4> quad{
      Vertex2D{where.At(0.f, 0.f), {uv.u0, uv.v1}, tint},
      Vertex2D{where.At(1.f, 0.f), {uv.u1, uv.v1}, tint},
      Vertex2D{where.At(1.f, 1.f), {uv.u1, uv.v0}, tint},
      Vertex2D{where.At(0.f, 1.f), {uv.u0, uv.v0}, tint},
  };
  static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
  DrawTriangles(texture, quad, kIndices);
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
  const Texture* tex = SpriteTexture(sprite, PixelScaleOf(where, sprite.rectSize()));
  if (!tex) return;
  DrawTexture(tex->sdl(), where, sprite.uv(), tint);
}

void Renderer::DrawSlicedSprite(const Sprite& sprite, const Parallelogram& where, glm::vec2 whereSize, Color tint) {
  if (!sprite.hasBorder()) return DrawSprite(sprite, where, tint);
  const Texture* tex = SpriteTexture(sprite, PixelScaleOf(where, whereSize));
  if (!tex) return;
  glm::vec4 b = sprite.border();  // l, b, r, t
  UvRect uv = sprite.uv();
  float srcW = static_cast<float>(sprite.source()->width());
  float srcH = static_cast<float>(sprite.source()->height());
  std::array<float, 4> cx = SliceCuts(b.x, b.z, whereSize.x);
  std::array<float, 4> cy = SliceCuts(b.y, b.w, whereSize.y);
  std::array<float, 4> us{uv.u0, uv.u0 + b.x / srcW, uv.u1 - b.z / srcW, uv.u1};
  std::array<float, 4> vs{uv.v1, uv.v1 - b.y / srcH, uv.v0 + b.w / srcH, uv.v0};  // bottom to top
  std::array<Vertex2D, 16> grid;
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) grid[j * 4 + i] = Vertex2D{where.At(cx[i], cy[j]), {us[i], vs[j]}, tint};
  }
  std::vector<int> indices;
  indices.reserve(54);
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (cx[i + 1] <= cx[i] || cy[j + 1] <= cy[j]) continue;
      int a = j * 4 + i;
      indices.insert(indices.end(), {a, a + 1, a + 5, a, a + 5, a + 4});
    }
  }
  DrawTriangles(tex->sdl(), grid, indices);
}

void Renderer::DrawText(const TextLayout& layout, Font& font, glm::vec2 topLeft, glm::vec2 unitX, glm::vec2 unitDown,
                        Color color) {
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

void Renderer::DrawTextLine(std::string_view text, Font& font, int pixelSize, FontStyle style, glm::vec2 topLeft,
                            Color color) {
  const Texture* tex = textLines_.Get(font, std::string(text), pixelSize, style);
  if (!tex) return;
  float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
  DrawTexture(tex->sdl(), Parallelogram{topLeft - glm::vec2(0.f, h), {w, 0.f}, {0.f, h}}, UvRect{}, color);
}

void Renderer::PushClipRect(const Rect& rect) {
  Rect r = rect;
  if (!clips_.empty()) {
    const Rect& outer = clips_.back();
    float x0 = std::max(r.x, outer.x), y0 = std::max(r.y, outer.y);
    float x1 = std::min(r.x + r.width, outer.x + outer.width), y1 = std::min(r.y + r.height, outer.y + outer.height);
    r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  clips_.push_back(r);
  ApplyClip();
}

void Renderer::PopClipRect() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Renderer::ApplyClip() {
  if (!sdl_) return;
  if (clips_.empty()) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    return;
  }
  const Rect& r = clips_.back();
  int x0 = static_cast<int>(std::floor(r.x));
  int x1 = static_cast<int>(std::ceil(r.x + r.width));
  int top = static_cast<int>(std::floor(outputHeight_ - (r.y + r.height)));
  int bottom = static_cast<int>(std::ceil(outputHeight_ - r.y));
  SDL_Rect sdlRect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  if (sdlRect.w == 0 || sdlRect.h == 0) {
    // SDL treats an empty rectangle as "no clipping"; clip to one pixel off screen instead.
    sdlRect = {-2, -2, 1, 1};
  }
  SDL_RenderSetClipRect(sdl_, &sdlRect);
}

}  // namespace engine
