/*
 * Polls the accelerometer and the Shake binding in each trigger update, and fires through the
 * base.
 */
#include "game/scripting/TriggerOnShake.h"

#include "core/ComfortSettings.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"

void TriggerOnShake::UpdateTrigger() {
  newY = engine::Input::acceleration().y;
  tempY = newY - oldY;
  // With oldY 0 and minTriggerValue 1.5, a reading of 1.6 fires and exactly 1.5 does not.
  if (tempY > minTriggerValue) OnTrigger();
  // Tested apart from the acceleration, so one frame can call OnTrigger twice.
  if (engine::Input::GetKeyDown(ComfortSettings::BoundKey(ComfortAction::Shake, kTestKey)) ||
      engine::Input::GetKeyDown(ComfortSettings::BoundPad(ComfortAction::Shake))) {
    OnTrigger();
    engine::Input::Vibrate();
  }
}

void TriggerOnShake::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerOnShake, TriggerBase>("TriggerOnShake")
      .Field("newY", &TriggerOnShake::newY)
      .Field("oldY", &TriggerOnShake::oldY)
      .Field("tempY", &TriggerOnShake::tempY)
      .Field("minTriggerValue", &TriggerOnShake::minTriggerValue);
}
