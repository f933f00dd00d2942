/*
 * Describes a box by its size and turns it into one Box2D polygon, with the corners passed through
 * the mapper so that the shape is built from scaled values.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/b2_polygon_shape.h>
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/object/SaneValue.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void BoxCollider2D::set_size(glm::vec2 size) {
  if (!SaneValue::Accept(this, "size", size)) return;
  // Written as negated comparisons so that NaN, which fails every comparison, is refused too.
  if (!(size.x > 0.f) || !(size.y > 0.f)) {
    RefuseValue("size", fmt::format("({}, {})", size.x, size.y), "must be positive");
    return;
  }
  size_ = size;
  ShapeChanged();
}

bool BoxCollider2D::BuildShapes(const ShapeMapper& map, ShapeList& out) const {
  glm::vec2 h = size_ * 0.5f;
  glm::vec2 o = offset();
  // Corners go round the box, so 0 to 1 spans the width and 0 to 3 the height. Size (2, 1) at
  // offset (0, 0) starts from (-1, -0.5).
  b2Vec2 corners[4] = {map.Map(o + glm::vec2(-h.x, -h.y)), map.Map(o + glm::vec2(h.x, -h.y)),
                       map.Map(o + glm::vec2(h.x, h.y)), map.Map(o + glm::vec2(-h.x, h.y))};
  float width = (corners[1] - corners[0]).Length();
  float height = (corners[3] - corners[0]).Length();
  // Measured after mapping, so a valid size can still fail here when the object's scale flattens
  // it; nothing is added to the list then.
  if (width <= b2_linearSlop || height <= b2_linearSlop) {
    Log::Error("{}: scaled size {} x {} m is too small (zero scale?); collider not created",
               Describe(), width, height);
    return false;
  }
  auto shape = std::make_unique<b2PolygonShape>();
  // The hull makes the winding right for mirrored objects too.
  shape->Set(corners, 4);
  out.push_back(std::move(shape));
  return true;
}

void BoxCollider2D::RegisterType(TypeRegistry& registry) {
  registry.Register<BoxCollider2D, Collider2D>("BoxCollider2D")
      .Property<glm::vec2>("size", &BoxCollider2D::size, &BoxCollider2D::set_size);
}

}  // namespace engine
