#include "game/scripting/EventObjectShake.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

void EventObjectShake::Shake() {
  engine::GameObject* target = targetObj.get();
  if (!target) {
    engine::Log::Warning("EventObjectShake on '{}': targetObj is not set; nothing shaken", gameObject()->Path());
    return;
  }
  engine::Tweens::DOShakePosition(target->transform(), kDuration, shakeV3, kVibrato, kRandomness, false, true);
}
