#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class TypeRegistry;

// A line strip through `points` (local units, shifted by the offset), collided from
// both sides. An edge never contains a point, so point queries never find it: ground
// that probes must find is a box or a polygon.
class EdgeCollider2D : public Collider2D {
 public:
  static void RegisterType(TypeRegistry& registry);

  // At least two points; shorter lists are refused with a logged error.
  const std::vector<glm::vec2>& points() const { return points_; }
  void set_points(std::vector<glm::vec2> points);

 protected:
  const char* kindName() const override { return "EdgeCollider2D"; }
  bool BuildShapes(const ShapeMapper& map, ShapeList& out) const override;

 private:
  std::vector<glm::vec2> points_{{-0.5f, 0.f}, {0.5f, 0.f}};
};

}  // namespace engine
