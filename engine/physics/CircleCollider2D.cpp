/*
 * Holds a circle's radius and supplies it as a single Box2D circle when the base class rebuilds
 * its fixtures.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/b2_circle_shape.h>
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/object/SaneValue.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void CircleCollider2D::set_radius(float radius) {
  if (!SaneValue::Accept(this, "radius", radius)) return;
  // The negated comparison refuses NaN as well as zero and negatives; the old radius and fixtures
  // then stay as they were.
  if (!(radius > 0.f)) {
    RefuseValue("radius", fmt::format("{}", radius), "must be positive");
    return;
  }
  radius_ = radius;
  ShapeChanged();
}

bool CircleCollider2D::BuildShapes(const ShapeMapper& map, ShapeList& out) const {
  float r = radius_ * map.RadiusScale();
  // A circle no larger than Box2D's collision tolerance is refused. With the default slop of 0.005
  // m, radius 0.5 under a scale of 0.004 gives 0.002 m, so no collider is made.
  if (r <= b2_linearSlop) {
    Log::Error("{}: scaled radius {} m is too small (zero scale?); collider not created",
               Describe(), r);
    return false;
  }
  auto shape = std::make_unique<b2CircleShape>();
  shape->m_p = map.Map(offset());
  shape->m_radius = r;
  out.push_back(std::move(shape));
  return true;
}

void CircleCollider2D::RegisterType(TypeRegistry& registry) {
  registry.Register<CircleCollider2D, Collider2D>("CircleCollider2D")
      .Property<float>("radius", &CircleCollider2D::radius, &CircleCollider2D::set_radius);
}

}  // namespace engine
