/*
 * Works as a two-state switch that fires one of two events per call. curIndex is also a registered
 * field, so data can choose which event comes first.
 */
#include "game/scripting/EventTwoEventCycle.h"

#include "engine/reflect/TypeRegistry.h"

void EventTwoEventCycle::TriggerEvent() {
  if (curIndex == 0) {
    m_voidOneEvent.Invoke();
    // The index changes only after Invoke returns, so a listener reading it still sees 0.
    curIndex = 1;
  } else if (curIndex == 1) {
    m_voidTwoEvent.Invoke();
    curIndex = 0;
  }
}

void EventTwoEventCycle::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventTwoEventCycle, engine::Behaviour>("EventTwoEventCycle")
      .Field("m_voidOneEvent", &EventTwoEventCycle::m_voidOneEvent)
      .Field("m_voidTwoEvent", &EventTwoEventCycle::m_voidTwoEvent)
      .Field("curIndex", &EventTwoEventCycle::curIndex)
      .Method("TriggerEvent", &EventTwoEventCycle::TriggerEvent);
}
