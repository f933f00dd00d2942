/*
 * Counts AddCount1 calls and asks to fire once the count has reached needCount.
 */
#include "game/scripting/TriggerCounter.h"

#include "engine/reflect/TypeRegistry.h"

void TriggerCounter::InitTrigger() { curCount = 0; }

void TriggerCounter::AddCount1() {
  curCount += 1;
  Judge();
}

void TriggerCounter::Judge() {
  // With needCount 3, the third AddCount1 asks to fire and so does the fourth.
  if (curCount >= needCount) OnTrigger();
}

void TriggerCounter::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerCounter, TriggerBase>("TriggerCounter")
      .Field("needCount", &TriggerCounter::needCount)
      .Field("curCount", &TriggerCounter::curCount)
      .Method("AddCount1", &TriggerCounter::AddCount1)
      .Method("Judge", &TriggerCounter::Judge);
}
