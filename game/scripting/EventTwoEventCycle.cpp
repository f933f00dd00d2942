#include "game/scripting/EventTwoEventCycle.h"

void EventTwoEventCycle::TriggerEvent() {
  if (curIndex == 0) {
    m_voidOneEvent.Invoke();
    curIndex = 1;
  } else if (curIndex == 1) {
    m_voidTwoEvent.Invoke();
    curIndex = 0;
  }
}
