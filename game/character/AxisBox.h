#pragma once
// An axis-aligned box in world units: centre and half sizes. Contains2D tests x and y
// only, edges included.
#include <cmath>
#include <glm/glm.hpp>

struct AxisBox {
  glm::vec3 center{0.f};
  glm::vec3 extents{0.f};

  bool Contains2D(const glm::vec3& p) const {
    return std::abs(p.x - center.x) <= extents.x && std::abs(p.y - center.y) <= extents.y;
  }
};
