#pragma once
// Satisfied while targetObj's own active flag is on (parents do not matter).
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "game/scripting/BaseCondition.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class ConditionActive : public BaseCondition {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::GameObject> targetObj;

  bool VerifyCondition() override;
};
