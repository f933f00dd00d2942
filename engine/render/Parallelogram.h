#pragma once
// A drawing target in screen pixels (origin bottom-left, y up): the unit square
// (u, v) in [0,1]^2 maps to origin + u * axisX + v * axisY. Rotated, scaled and
// mirrored quads are all parallelograms; v = 0 is the bottom edge of the image.
#include <glm/glm.hpp>

namespace engine {

struct Parallelogram {
  glm::vec2 origin{0.f, 0.f};
  glm::vec2 axisX{1.f, 0.f};
  glm::vec2 axisY{0.f, 1.f};

  glm::vec2 At(float u, float v) const { return origin + u * axisX + v * axisY; }
  static Parallelogram FromRect(float x, float y, float width, float height) {
    return {{x, y}, {width, 0.f}, {0.f, height}};
  }
};

}  // namespace engine
