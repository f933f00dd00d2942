/*
 * Decides whether a trigger may fire and then calls its three hooks. A request enters at
 * OnTrigger, which asks the conditions, checks the limit, hands over to TriggerEvent and then
 * records the firing. Derived kinds share this path and its state: the count, the limit and the
 * cleared flag.
 */
#include "game/scripting/TriggerBase.h"

#include "engine/reflect/TypeRegistry.h"

void TriggerBase::OnTrigger() {
  if (!VerifyCondition()) return;
  // With a limit of 1 the first firing takes the count from 0 to 1 and the next request stops
  // here.
  if (triggerCount >= triggerMaxCount) return;
  TriggerEvent();
  // Counted only after every hook returned: a hook re-firing this trigger sees the old count.
  trigger = true;
  ++triggerCount;
}

void TriggerBase::TriggerEvent() {
  // ResetTrigger leaves this flag set, so hooks stay silent after a clear even when the count
  // starts again.
  if (eventsCleared_) return;
  m_booEvent.Invoke(true);
  m_voidEvent.Invoke();
  m_transformEvent.Invoke(nullptr);
}

bool TriggerBase::VerifyCondition() {
  if (conditionList.empty()) return true;
  int satisfied = 0;
  for (auto& condition : conditionList) {
    if (condition && condition->VerifyCondition()) ++satisfied;  // every one asked, no short cut
  }
  // Empty entries count in the total but not as satisfied: one empty and one passing entry give 1
  // of 2, so AND fails, OR passes and NOT fails.
  const int total = static_cast<int>(conditionList.size());
  switch (conditionType) {
    case EContitionType::AND:
      return satisfied == total;
    case EContitionType::OR:
      return satisfied > 0;
    case EContitionType::NOT:
      return satisfied == 0;
  }
  return true;
}

void TriggerBase::ResetTrigger() {
  trigger = false;
  triggerCount = 0;
}

void TriggerBase::ClearAllEvent() {
  m_booEvent.RemoveAllListeners();
  m_booEvent.ClearWiredCalls();
  m_voidEvent.RemoveAllListeners();
  m_voidEvent.ClearWiredCalls();
  m_transformEvent.RemoveAllListeners();
  m_transformEvent.ClearWiredCalls();
  eventsCleared_ = true;
}

namespace {

// The base operations every trigger kind offers to hooks.
template <typename T>
engine::TypeBuilder<T> RegisterTriggerCommon(engine::TypeBuilder<T> builder) {
  return builder.Method("OnTrigger", &T::OnTrigger)
      .Method("TriggerEvent", &T::TriggerEvent)
      .Method("Init", &T::Init)
      .Method("ResetTrigger", &T::ResetTrigger)
      .Method("ClearAllEvent", &T::ClearAllEvent);
}

}  // namespace

void TriggerBase::RegisterType(engine::TypeRegistry& registry) {
  RegisterTriggerCommon(registry.Register<TriggerBase, engine::Behaviour>("TriggerBase"))
      .Field("m_booEvent", &TriggerBase::m_booEvent)
      .Field("m_voidEvent", &TriggerBase::m_voidEvent)
      .Field("m_transformEvent", &TriggerBase::m_transformEvent)
      .Field("triggerMaxCount", &TriggerBase::triggerMaxCount)
      .Field("triggerCount", &TriggerBase::triggerCount)
      .Field("conditionList", &TriggerBase::conditionList)
      .Field("conditionType", &TriggerBase::conditionType);
}
