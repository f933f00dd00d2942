#pragma once
// Sets a 2D body's kinematic flag from a hook: true makes it kinematic (physics no
// longer moves it), false dynamic. Logs the error "mRigidbody is null" when no body
// is set.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventSetRigidbody : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Rigidbody2D> mRigidbody;

  void SetIsKinematic(bool enable);
};
