#pragma once
// Hides its own object before the first frame; templates carry it on objects they
// show later (NewBehaviourScript.SetActive or a trigger's hook).
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class StartHide : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  void Start() override;
};
