#pragma once
// Screen-space geometry of UI rectangles. A screen-space canvas maps its world space
// onto screen pixels (origin bottom-left, y up), so world corners are screen pixels.
#include <glm/glm.hpp>
#include <optional>

#include "engine/object/RectTransform.h"
#include "engine/render/Parallelogram.h"

namespace engine {

class UiGeometry {
 public:
  // The rectangle as drawn: bottom-left corner and its two edges, in screen pixels.
  static Parallelogram ScreenQuad(const RectTransform& rect);
  // Axis-aligned bounds of the rectangle on screen, in pixels.
  static Rect ScreenBounds(const RectTransform& rect);
  // Overlap of two rectangles; zero-sized (at a's corner) when they do not meet.
  static Rect Intersect(const Rect& a, const Rect& b);
  // Whether a screen point lies inside the rectangle (rotation and scale honoured).
  static bool ContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint);
};

}  // namespace engine
