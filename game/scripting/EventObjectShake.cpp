/*
 * Starts a shake tween on another object and keeps no handle to it.
 */
#include "game/scripting/EventObjectShake.h"

#include "core/ComfortSettings.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void EventObjectShake::Shake() {
  engine::GameObject* target = targetObj.get();
  if (!target) {
    engine::Log::Warning("EventObjectShake on '{}': targetObj is not set; nothing shaken",
                         gameObject()->Path());
    return;
  }
  // The comfort factor is read as the shake starts, so a changed setting affects later shakes
  // only. It scales the strength, not the duration: shakeV3 (0.4, 0, 0) with a factor of 0.5
  // shakes by (0.2, 0, 0).
  engine::Tweens::DOShakePosition(target->transform(), kDuration,
                                  shakeV3 * ComfortSettings::ShakeFactor(), kVibrato, kRandomness,
                                  false, true);
}

void EventObjectShake::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventObjectShake, engine::Behaviour>("EventObjectShake")
      .Field("shakeV3", &EventObjectShake::shakeV3)
      .Field("targetObj", &EventObjectShake::targetObj)
      .Method("Shake", &EventObjectShake::Shake);
}
