#pragma once
// Fires delayTime seconds after initialisation: before the first frame, and again
// after every Init from a hook. An Init while a schedule is pending replaces it.
#include "engine/time/TimerHandle.h"
#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerTimer : public TriggerBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  float delayTime = 0.f;  // seconds
  engine::TimerHandle timer;

  void InitTrigger() override;
  void OnDestroy() override;
};
