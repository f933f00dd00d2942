#pragma once
#include <glm/glm.hpp>

#include "engine/physics/Collider2D.h"

namespace engine {

class TypeRegistry;

// An axis-aligned box in the object's local plane, centred on the offset.
class BoxCollider2D : public Collider2D {
 public:
  static void RegisterType(TypeRegistry& registry);

  // Full width and height in local units (scaled by the object's lossy scale); both
  // must be positive: other values are refused with a logged error and the size stays.
  glm::vec2 size() const { return size_; }
  void set_size(glm::vec2 size);

 protected:
  const char* kindName() const override { return "BoxCollider2D"; }
  bool BuildShapes(const ShapeMapper& map, ShapeList& out) const override;

 private:
  glm::vec2 size_{1.f, 1.f};
};

}  // namespace engine
