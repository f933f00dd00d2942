/*
 * Reads the target's own flag anew on each call; an empty targetObj counts as not satisfied,
 * without a warning.
 */
#include "game/scripting/ConditionActive.h"

#include "engine/reflect/TypeRegistry.h"

bool ConditionActive::VerifyCondition() { return targetObj && targetObj->activeSelf(); }

void ConditionActive::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ConditionActive, BaseCondition>("ConditionActive")
      .Field("targetObj", &ConditionActive::targetObj);
}
