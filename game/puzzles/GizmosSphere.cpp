/*
 * Draws a ring in screen space around the object's projected centre. The world radius is converted
 * to pixels through the camera, so the circle scales with the view while its line keeps a constant
 * pixel width.
 */
#include "game/puzzles/GizmosSphere.h"

#include <cmath>
#include <vector>

#include "engine/object/Transform.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

void GizmosSphere::Draw(engine::Renderer& renderer, const engine::Camera& camera) {
  if (!engine::Application::developmentMode() || size <= 0.f) return;
  const glm::vec3 centre = transform()->position();
  const glm::vec2 screenCentre = glm::vec2(camera.WorldToScreenPoint(centre));
  // The pixel radius is the projected distance to a point `size` to the right along world x.
  const float outer = glm::length(
      glm::vec2(camera.WorldToScreenPoint(centre + glm::vec3(size, 0.f, 0.f))) - screenCentre);
  // A circle less than kLinePixels in radius gets an inner radius of 0 and is drawn as a filled
  // disc.
  const float inner = std::max(0.f, outer - kLinePixels);
  std::vector<engine::Vertex2D> ring;
  // Two triangles per segment, six vertices each: 32 * 6 = 192.
  ring.reserve(kSegments * 6);
  auto ringPoint = [&](int i, float radius) {
    const float angle = 6.2831853f * static_cast<float>(i) / kSegments;
    return engine::Vertex2D{
        screenCentre + radius * glm::vec2(std::cos(angle), std::sin(angle)), {0.f, 0.f}, color};
  };
  for (int i = 0; i < kSegments; ++i) {
    const auto o0 = ringPoint(i, outer), o1 = ringPoint(i + 1, outer), i0 = ringPoint(i, inner),
               i1 = ringPoint(i + 1, inner);
    // The two triangles share the diagonal from o1 to i0 and together fill the band between both
    // radii.
    ring.insert(ring.end(), {o0, o1, i0, i0, o1, i1});
  }
  renderer.DrawTriangles(nullptr, ring);
}

void GizmosSphere::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<GizmosSphere, engine::WorldRenderer>("GizmosSphere")
      .Field("color", &GizmosSphere::color)
      .Field("size", &GizmosSphere::size);
}
