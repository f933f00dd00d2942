#pragma once
// Satisfied while sound effects are switched off in the sound manager.
#include "game/scripting/BaseCondition.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class ConditionSoundClose : public BaseCondition {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  bool VerifyCondition() override;
};
