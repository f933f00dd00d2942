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
  engine::TypeRegistry& r = engine::TypeRegistry::Instance();
  BaseCondition::RegisterType(r);
  ConditionActive::RegisterType(r);
  ConditionSoundClose::RegisterType(r);
  r.RegisterEnum<EContitionType>(
      "EContitionType",
      {{"AND", EContitionType::AND}, {"OR", EContitionType::OR}, {"NOT", EContitionType::NOT}});
  TriggerBase::RegisterType(r);
  TriggerCollision::RegisterType(r);
  EventResult::RegisterType(r);
  EventSuccessAnimation::RegisterType(r);
}
