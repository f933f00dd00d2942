#pragma once
// Shows or hides one object from a hook; silently nothing when obj is not set.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class NewBehaviourScript : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::GameObject> obj;

  void SetActive(bool isActive);
};
