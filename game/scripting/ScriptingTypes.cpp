/*
 * Enters a group of scripting types into the shared type registry, in one call. Each class
 * describes its own fields and methods in its RegisterType, and this function only fixes the
 * order, with BaseCondition and TriggerBase ahead of the other condition and trigger types.
 */
#include "game/scripting/ScriptingTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/scripting/BaseCondition.h"
#include "game/scripting/ConditionActive.h"
#include "game/scripting/ConditionSoundClose.h"
#include "game/scripting/EContitionType.h"
#include "game/scripting/EventResult.h"
#include "game/scripting/EventSuccessAnimation.h"
#include "game/scripting/TriggerBase.h"
#include "game/scripting/TriggerCollision.h"

void RegisterScriptingTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  BaseCondition::RegisterType(registry);
  ConditionActive::RegisterType(registry);
  ConditionSoundClose::RegisterType(registry);
  // An enum cannot have a RegisterType of its own, so its names are paired with their values here.
  registry.RegisterEnum<EContitionType>(
      "EContitionType",
      {{"AND", EContitionType::AND}, {"OR", EContitionType::OR}, {"NOT", EContitionType::NOT}});
  TriggerBase::RegisterType(registry);
  TriggerCollision::RegisterType(registry);
  EventResult::RegisterType(registry);
  EventSuccessAnimation::RegisterType(registry);
}
