/*
 * Keeps a strip of points and builds a separate Box2D edge for each neighbouring pair, so n points
 * give at most n - 1 shapes. New points are checked as a whole, stored, then announced through
 * ShapeChanged. BuildShapes reads the stored strip and reports failure when no segment is long
 * enough.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <box2d/b2_edge_shape.h>

#include "engine/log/Log.h"
#include "engine/object/SaneValue.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void EdgeCollider2D::set_points(std::vector<glm::vec2> points) {
  if (points.size() < 2) {
    RefuseValue("points", std::to_string(points.size()) + " point(s)", "needs at least two points");
    return;
  }
  for (glm::vec2 p : points) {
    if (!SaneValue::Accept(this, "points", p)) return;
  }
  // Reached only when every point passed, so a refused list leaves the old strip whole.
  points_ = std::move(points);
  ShapeChanged();
}

bool EdgeCollider2D::BuildShapes(const ShapeMapper& map, ShapeList& out) const {
  // Separate two-sided edges: a Box2D chain would collide from one side only.
  for (std::size_t i = 1; i < points_.size(); ++i) {
    b2Vec2 a = map.Map(points_[i - 1] + offset());
    b2Vec2 b = map.Map(points_[i] + offset());
    // Measured after mapping, because scaling can shrink a valid segment below the slop.
    if ((b - a).Length() <= b2_linearSlop) continue;
    auto edge = std::make_unique<b2EdgeShape>();
    edge->SetTwoSided(a, b);
    out.push_back(std::move(edge));
  }
  if (out.empty()) {
    Log::Error("{}: every segment is shorter than {} m after scaling; collider not created",
               Describe(), b2_linearSlop);
    return false;
  }
  return true;
}

void EdgeCollider2D::RegisterType(TypeRegistry& registry) {
  // Registering the setter, not the field, puts reflected writes through the same checks.
  registry.Register<EdgeCollider2D, Collider2D>("EdgeCollider2D")
      .Property<std::vector<glm::vec2>>("points", &EdgeCollider2D::points,
                                        &EdgeCollider2D::set_points);
}

}  // namespace engine
