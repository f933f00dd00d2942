#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class TypeRegistry;

// A circle centred on the offset.
class CircleCollider2D : public Collider2D {
 public:
  static void RegisterType(TypeRegistry& registry);

  // Local units, scaled by the larger of |scale x| and |scale y|; must be positive
  // (other values are refused with a logged error).
  float radius() const { return radius_; }
  void set_radius(float radius);

 protected:
  const char* kindName() const override { return "CircleCollider2D"; }
  bool BuildShapes(const ShapeMapper& map, ShapeList& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
