/*
 * Converts UI rectangles to screen space through their world corners, and tests points by going
 * the other way, into the rectangle's local space.
 */
#include "engine/widgets/UiGeometry.h"

#include <algorithm>

namespace engine {

Parallelogram UiGeometry::ScreenQuad(const RectTransform& rect) {
  // Corner 0 is the origin, 3 ends the x edge and 1 the y edge.
  glm::vec3 c[4];
  rect.GetWorldCorners(c);
  return {glm::vec2(c[0]), glm::vec2(c[3] - c[0]), glm::vec2(c[1] - c[0])};
}

Rect UiGeometry::ScreenBounds(const RectTransform& rect) {
  glm::vec3 c[4];
  rect.GetWorldCorners(c);
  glm::vec2 lo(c[0]), hi(c[0]);
  for (const glm::vec3& p : c) {
    lo = glm::min(lo, glm::vec2(p));
    hi = glm::max(hi, glm::vec2(p));
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect UiGeometry::Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Merely touching counts as no overlap: x spans 0 to 10 and 10 to 20 give x0 = x1 = 10, hence
  // zero size.
  if (x1 <= x0 || y1 <= y0) return {a.x, a.y, 0.f, 0.f};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool UiGeometry::ContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint) {
  glm::vec3 local = rect.InverseTransformPoint({screenPoint.x, screenPoint.y, 0.f});
  return rect.rect().Contains({local.x, local.y});
}

}  // namespace engine
