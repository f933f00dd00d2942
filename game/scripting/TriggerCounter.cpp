#include "game/scripting/TriggerCounter.h"

void TriggerCounter::InitTrigger() { curCount = 0; }

void TriggerCounter::AddCount1() {
  curCount += 1;
  Judge();
}

void TriggerCounter::Judge() {
  if (curCount >= needCount) OnTrigger();
}
