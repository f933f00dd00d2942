#pragma once
// One piece of a BrokenBrick; its object starts inactive under the brick. ShowPrice
// launches it: out of the brick (world pose kept, so it outlives the brick), active,
// at the given velocity (world units per second), destroyed desTime seconds later.
#include <glm/glm.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class BrickPrice : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Rigidbody2D> m_rigidbody2D;
  float desTime = 1.f;  // seconds of life after the launch

  void ShowPrice(glm::vec2 vel);
};
