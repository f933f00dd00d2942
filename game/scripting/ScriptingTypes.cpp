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

namespace {

// The base operations every trigger kind offers to hooks.
template <typename T>
engine::TypeBuilder<T> RegisterTriggerCommon(engine::TypeBuilder<T> b) {
  return b.Method("OnTrigger", &T::OnTrigger)
      .Method("TriggerEvent", &T::TriggerEvent)
      .Method("Init", &T::Init)
      .Method("ResetTrigger", &T::ResetTrigger)
      .Method("ClearAllEvent", &T::ClearAllEvent);
}

void RegisterTriggerTypes(engine::TypeRegistry& r) {
  r.RegisterEnum<EContitionType>("EContitionType",
                                 {{"AND", EContitionType::AND}, {"OR", EContitionType::OR}, {"NOT", EContitionType::NOT}});
  RegisterTriggerCommon(r.Register<TriggerBase, engine::Behaviour>("TriggerBase"))
      .Field("m_booEvent", &TriggerBase::m_booEvent)
      .Field("m_voidEvent", &TriggerBase::m_voidEvent)
      .Field("m_transformEvent", &TriggerBase::m_transformEvent)
      .Field("triggerMaxCount", &TriggerBase::triggerMaxCount)
      .Field("triggerCount", &TriggerBase::triggerCount)
      .Field("conditionList", &TriggerBase::conditionList)
      .Field("conditionType", &TriggerBase::conditionType);
  r.Register<TriggerCollision, TriggerBase>("TriggerCollision")
      .Field("targetName", &TriggerCollision::targetName)
      .Field("targetName2", &TriggerCollision::targetName2);
}

void RegisterConditionTypes(engine::TypeRegistry& r) {
  r.Register<BaseCondition, engine::Behaviour>("BaseCondition").Field("isSatisfy", &BaseCondition::isSatisfy);
  r.Register<ConditionActive, BaseCondition>("ConditionActive").Field("targetObj", &ConditionActive::targetObj);
  r.Register<ConditionSoundClose, BaseCondition>("ConditionSoundClose");
}

void RegisterEventTypes(engine::TypeRegistry& r) {
  r.Register<EventResult, engine::Behaviour>("EventResult")
      .Field("targetPos", &EventResult::targetPos)
      .Field("jump", &EventResult::jump)
      .Field("down", &EventResult::down)
      .Field("jiumpTime", &EventResult::jiumpTime)
      .Field("downTime", &EventResult::downTime)
      .Field("rotTime", &EventResult::rotTime)
      .Field("unitTsf", &EventResult::unitTsf)
      .Method("Result", &EventResult::Result)
      .Method("Win", &EventResult::Win)
      .Method("Lose", &EventResult::Lose)
      .Method("Init", &EventResult::Init)
      .Method("Jump", &EventResult::Jump)
      .Method("Rot", &EventResult::Rot)
      .Method("Down", &EventResult::Down);
  r.Register<EventSuccessAnimation, engine::Behaviour>("EventSuccessAnimation")
      .Field("targetPos", &EventSuccessAnimation::targetPos)
      .Field("jump", &EventSuccessAnimation::jump)
      .Field("jiumpTime", &EventSuccessAnimation::jiumpTime)
      .Field("downTime", &EventSuccessAnimation::downTime)
      .Field("rotTime", &EventSuccessAnimation::rotTime)
      .Field("unitTsf", &EventSuccessAnimation::unitTsf)
      .Method("Init", &EventSuccessAnimation::Init)
      .Method("Jump", &EventSuccessAnimation::Jump)
      .Method("Rot", &EventSuccessAnimation::Rot)
      .Method("Down", &EventSuccessAnimation::Down);
}

}  // namespace

void RegisterScriptingTypes() {
  engine::TypeRegistry& r = engine::TypeRegistry::Instance();
  RegisterConditionTypes(r);
  RegisterTriggerTypes(r);
  RegisterEventTypes(r);
}
