#pragma once
// Switches one 2D collider on or off from a hook; logs the error "mCollider is null"
// when none is set.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider2D.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventSetCollider : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Collider2D> mCollider;

  void SetCollider(bool enable);
};
