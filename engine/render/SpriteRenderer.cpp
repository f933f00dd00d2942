/*
 * Places a sprite on the screen and hands it to the Renderer. Draw and CoversView share one path:
 * DrawnSize gives the local size, LocalOrigin shifts it by the pivot, and ToScreen projects the
 * quad through the transform and the camera. The draw mode then picks a plain or a nine-slice
 * draw. Without a sprite, a magenta box may stand in.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
constexpr Color kPlaceholderColor{1.f, 0.f, 1.f, 1.f};

Parallelogram ToScreen(const Transform& t, const Camera& camera, glm::vec2 origin, glm::vec2 size,
                       glm::vec2 flip) {
  auto project = [&](glm::vec2 local) {
    // The pivot is the local zero point, so multiplying by -1 mirrors about it: a quad from x = -1
    // to 1 then starts at 1 and runs to -1.
    glm::vec3 world = t.TransformPoint(glm::vec3(local * flip, 0.f));
    return glm::vec2(camera.WorldToScreenPoint(world));
  };
  glm::vec2 p0 = project(origin);
  glm::vec2 px = project(origin + glm::vec2(size.x, 0.f));
  glm::vec2 py = project(origin + glm::vec2(0.f, size.y));
  // One corner and two edge vectors, so rotation and mirroring need no separate flags.
  return {p0, px - p0, py - p0};
}
}  // namespace

glm::vec2 SpriteRenderer::DrawnSize() const {
  if (drawMode != SpriteDrawMode::Simple) return size;
  return sprite ? sprite->size() : glm::vec2(0.f);
}

glm::vec2 SpriteRenderer::LocalOrigin() const {
  glm::vec2 pivot = sprite ? sprite->pivot() : glm::vec2(0.5f);
  // Size (2, 1) with a centred pivot gives (-1, -0.5).
  return -pivot * DrawnSize();
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) {
  if (!sprite) return DrawPlaceholder(renderer, camera);
  Transform* t = transform();
  glm::vec2 flip{flipX ? -1.f : 1.f, flipY ? -1.f : 1.f};
  Parallelogram where = ToScreen(*t, camera, LocalOrigin(), DrawnSize(), flip);
  if (drawMode == SpriteDrawMode::Simple) {
    renderer.DrawSprite(*sprite, where, color);
  } else {
    // World units become source pixels, the unit of the borders: 3 units at 100 pixels per unit
    // make 300.
    renderer.DrawSlicedSprite(*sprite, where, size * sprite->pixelsPerUnit(), color);
  }
}

bool SpriteRenderer::CoversView(Renderer& renderer, const Camera& camera) {
  // False is the answer whenever full cover is not certain, as for a sliced or translucent sprite.
  if (!sprite || drawMode != SpriteDrawMode::Simple || color.a < 1.f ||
      !renderer.DrawsOpaque(*sprite))
    return false;
  glm::vec2 flip{flipX ? -1.f : 1.f, flipY ? -1.f : 1.f};
  const Parallelogram where = ToScreen(*transform(), camera, LocalOrigin(), DrawnSize(), flip);
  if (where.axisX.y != 0.f || where.axisY.x != 0.f) return renderer.CoversView(where);  // turned
  // The opposite corners may come in either order, since a flip or the projection can make an axis
  // negative; min and max sort them out.
  const glm::vec2 a = where.origin, b = where.origin + where.axisX + where.axisY;
  const glm::vec2 view = renderer.outputSize();
  return std::min(a.x, b.x) <= 0.f && std::min(a.y, b.y) <= 0.f && std::max(a.x, b.x) >= view.x &&
         std::max(a.y, b.y) >= view.y;
}

void SpriteRenderer::DrawPlaceholder(Renderer& renderer, const Camera& camera) {
  RenderSystem* rs = RenderSystem::Find();
  if (!rs || !rs->developmentMode()) return;
  // Box size is 1 x 1 in Simple mode, because DrawnSize is zero without a sprite.
  glm::vec2 box = drawMode == SpriteDrawMode::Simple ? glm::vec2(1.f) : size;
  renderer.FillParallelogram(ToScreen(*transform(), camera, -0.5f * box, box, {1.f, 1.f}),
                             kPlaceholderColor);
}

void SpriteRenderer::RegisterType(TypeRegistry& registry) {
  registry.Register<SpriteRenderer, WorldRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size);
}

}  // namespace engine
