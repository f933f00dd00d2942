/*
 * Maps the RectTransform to a screen parallelogram and has the renderer fill it with a flat
 * colour, a stretched sprite, a nine-slice or the left part of a sprite. DrawnLocalRect decides
 * the area, ToScreen maps it and DrawGraphic picks the call; CoversOpaquely repeats the first two
 * steps so that its answer matches what is drawn. UnitsPerSourcePixel links sprite pixels to
 * canvas units for native sizing and slice borders.
 */
#include "engine/widgets/Image.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"

namespace engine {

namespace {

// One corner and two edge vectors carry rotation, scale and skew, which a plain rectangle would
// lose.
Parallelogram ToScreen(const RectTransform& rt, const Rect& local) {
  glm::vec2 o(rt.TransformPoint({local.x, local.y, 0.f}));
  glm::vec2 x(rt.TransformPoint({local.x + local.width, local.y, 0.f}));
  glm::vec2 y(rt.TransformPoint({local.x, local.y + local.height, 0.f}));
  return {o, x - o, y - o};
}

}  // namespace

// The field can also be written directly, so the drawing code clamps again.
void Image::set_fillAmount(float amount) { fillAmount = std::clamp(amount, 0.f, 1.f); }

float Image::UnitsPerSourcePixel() const {
  if (!sprite || sprite->pixelsPerUnit() <= 0.f) return 1.f;
  Canvas* c = canvas();
  // A sprite with 200 pixels per unit against a reference of 100 gives 0.5 canvas units per pixel.
  float reference = c ? c->referencePixelsPerUnit() : 100.f;
  return reference / sprite->pixelsPerUnit();
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  // With both anchors on one point the size delta is the whole size, not an addition to the
  // stretched one.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(sprite->rectSize() * UnitsPerSourcePixel());
}

Rect Image::DrawnLocalRect() const {
  RectTransform* rt = rectTransform();
  if (!rt) return {};
  Rect r = rt->rect();
  if (!preserveAspect || !sprite || type == ImageType::Sliced) return r;
  glm::vec2 s = sprite->rectSize();
  // Empty sizes would divide by zero below, so the full rectangle is kept.
  if (s.x <= 0.f || s.y <= 0.f || r.width <= 0.f || r.height <= 0.f) return r;
  float spriteAspect = s.x / s.y;
  float rectAspect = r.width / r.height;
  glm::vec2 pivot = rt->pivot();
  // A sprite wider than the rectangle keeps the width and loses height: 200 by 100 in a 100 by 100
  // rectangle is drawn 50 high, and a pivot of 0.5 raises its bottom by 25.
  if (spriteAspect > rectAspect) {
    float h = r.width / spriteAspect;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteAspect;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::DrawGraphic(Renderer& renderer, float groupAlpha) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const Color c = DrawColor(groupAlpha);
  const Parallelogram where = ToScreen(*rt, DrawnLocalRect());
  if (!sprite) {
    if (type == ImageType::Filled) {
      Parallelogram part = where;
      part.axisX *= std::clamp(fillAmount, 0.f, 1.f);
      renderer.FillParallelogram(part, c);
    } else {
      renderer.FillParallelogram(where, c);
    }
    return;
  }
  switch (type) {
    case ImageType::Simple:
      renderer.DrawSprite(*sprite, where, c);
      break;
    case ImageType::Sliced: {
      if (!sprite->hasBorder()) {
        renderer.DrawSprite(*sprite, where, c);
        break;
      }
      // The rectangle's size in source pixels: 200 canvas units at 0.5 units per pixel are 400
      // pixels.
      renderer.DrawSlicedSprite(*sprite, where, rt->rect().size() / UnitsPerSourcePixel(), c);
      break;
    }
    case ImageType::Filled:
      DrawFilled(renderer, where, c);
      break;
  }
}

bool Image::CoversOpaquely(glm::vec2 screen, float groupAlpha) const {
  RectTransform* rt = rectTransform();
  // A sprite answers false without a look at its pixels, since they may be transparent.
  if (!rt || sprite || (type == ImageType::Filled && fillAmount < 1.f) ||
      DrawColor(groupAlpha).a < 1.f)
    return false;
  const Parallelogram where = ToScreen(*rt, DrawnLocalRect());
  // Only axes parallel to the screen's pass, because the corner test below means nothing for a
  // tilted area.
  if (where.axisX.y != 0.f || where.axisY.x != 0.f) return false;
  const glm::vec2 far = where.origin + where.axisX + where.axisY;
  // A mirrored scale makes an axis negative, so the corners are sorted first.
  const glm::vec2 lo = glm::min(where.origin, far), hi = glm::max(where.origin, far);
  return lo.x <= 0.f && lo.y <= 0.f && hi.x >= screen.x && hi.y >= screen.y;
}

void Image::DrawFilled(Renderer& renderer, const Parallelogram& where, Color color) {
  const float fill = std::clamp(fillAmount, 0.f, 1.f);
  if (fill <= 0.f) return;
  float screenWidth = glm::length(where.axisX);
  // Uses the full width, not the filled part, so the requested texture scale stays the same as the
  // bar fills.
  float pixelScale = sprite->rectSize().x > 0.f ? screenWidth / sprite->rectSize().x : 1.f;
  const Texture* texture = renderer.SpriteTexture(*sprite, pixelScale);
  if (!texture || !*texture) return;
  UvRect uv = sprite->uv();
  // Texture range and area are cut by the same share, which crops the sprite instead of squeezing
  // it: u from 0.2 to 0.6 at half fill ends at 0.4.
  uv.u1 = uv.u0 + (uv.u1 - uv.u0) * fill;
  Parallelogram part = where;
  part.axisX *= fill;
  renderer.DrawTexture(texture->sdl(), part, uv, color);
}

void Image::RegisterType(TypeRegistry& registry) {
  registry.Register<Image, Graphic>("Image")
      .Field("sprite", &Image::sprite)
      // "type" names the component class in data files, so the image type is "imageType".
      .Field("imageType", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillAmount", &Image::fillAmount)
      .Method("set_fillAmount", &Image::set_fillAmount)
      .Method("SetNativeSize", &Image::SetNativeSize);
}

}  // namespace engine
