#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class TypeRegistry;

// A convex polygon of 3..8 points (local units, shifted by the offset). A concave
// outline is replaced by its convex hull, with a logged warning.
class PolygonCollider2D : public Collider2D {
 public:
  static void RegisterType(TypeRegistry& registry);

  // Lists of fewer than 3 or more than 8 points are refused with a logged error.
  const std::vector<glm::vec2>& points() const { return points_; }
  void set_points(std::vector<glm::vec2> points);

 protected:
  const char* kindName() const override { return "PolygonCollider2D"; }
  bool BuildShapes(const ShapeMapper& map, ShapeList& out) const override;

 private:
  std::vector<glm::vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
