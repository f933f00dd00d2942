#pragma once
// The boundary of a follow camera, in world units. With `composite` set, the bounds
// are the union of the box colliders on that object and its children (rotation
// ignored); otherwise a box of `boxSize` centred on this object's position + boxCenter.
#include <glm/glm.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/CompositeCollider2D.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class CameraConfiner : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::CompositeCollider2D> composite;
  glm::vec2 boxCenter{0.f};       // offset from this object's position
  glm::vec2 boxSize{20.f, 12.f};  // full width and height

  struct Bounds {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};
  };
  Bounds WorldBounds() const;
};
