/*
 * Turns the stored outline into one Box2D polygon in the body's coordinates. set_points checks a
 * new list as a whole before keeping it. BuildShapes later maps each point, rejects outlines that
 * scaling has collapsed, and lets Box2D build the hull. Whatever fails in BuildShapes is logged
 * and adds no shape to the list.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/object/SaneValue.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Positive when the path o, a, b turns left, negative when it turns right, 0 when the three are in
// line.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

// Twice the signed area; also tells whether every turn goes the same way.
float SignedArea2(const std::vector<b2Vec2>& points, bool& convex) {
  float area = 0.f;
  int turns = 0;
  std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    // For the default unit square each of the four edges adds 0.5, giving 2: twice its area of 1.
    area += b2Cross(points[i], points[(i + 1) % n]);
    float turn = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
    if (turn > 0.f) turns |= 1;
    if (turn < 0.f) turns |= 2;
  }
  // Bit 1 marks a left turn and bit 2 a right one, so 3 means both occurred. Points in line set
  // neither bit and don't spoil convexity.
  convex = turns != 3;
  return area;
}

}  // namespace

void PolygonCollider2D::set_points(std::vector<glm::vec2> points) {
  if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
    RefuseValue("points", std::to_string(points.size()) + " point(s)", "needs 3 to 8 points");
    return;
  }
  // One refused point refuses the whole list, leaving the old outline in place.
  for (glm::vec2 p : points) {
    if (!SaneValue::Accept(this, "points", p)) return;
  }
  points_ = std::move(points);
  ShapeChanged();
}

bool PolygonCollider2D::BuildShapes(const ShapeMapper& map, ShapeList& out) const {
  std::vector<b2Vec2> mapped;
  // The offset is added before mapping, so it scales and turns with the object.
  for (glm::vec2 p : points_) mapped.push_back(map.Map(p + offset()));
  for (std::size_t i = 0; i < mapped.size(); ++i) {
    for (std::size_t j = i + 1; j < mapped.size(); ++j) {
      if ((mapped[i] - mapped[j]).Length() <= b2_linearSlop) {
        Log::Error("{}: points {} and {} coincide after scaling; collider not created", Describe(),
                   i, j);
        return false;
      }
    }
  }
  bool convex = true;
  float area2 = SignedArea2(mapped, convex);
  // Box2D would quietly swap a degenerate outline for a 2 m box.
  if (std::abs(area2) <= 2.f * b2_linearSlop * b2_linearSlop) {
    Log::Error("{}: the outline has no area after scaling; collider not created", Describe());
    return false;
  }
  if (!convex) Log::Warning("{}: the outline is not convex; using its convex hull", Describe());
  auto shape = std::make_unique<b2PolygonShape>();
  shape->Set(mapped.data(), static_cast<int32>(mapped.size()));
  out.push_back(std::move(shape));
  return true;
}

void PolygonCollider2D::RegisterType(TypeRegistry& registry) {
  registry.Register<PolygonCollider2D, Collider2D>("PolygonCollider2D")
      .Property<std::vector<glm::vec2>>("points", &PolygonCollider2D::points,
                                        &PolygonCollider2D::set_points);
}

}  // namespace engine
