#include "game/scripting/TriggerOnShake.h"

#include "engine/input/Input.h"

void TriggerOnShake::UpdateTrigger() {
  newY = engine::Input::acceleration().y;
  tempY = newY - oldY;
  if (tempY > minTriggerValue) OnTrigger();
  if (engine::Input::GetKeyDown(kTestKey)) {
    OnTrigger();
    engine::Input::Vibrate();
  }
}
