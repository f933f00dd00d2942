#pragma once
// Fires delayTime seconds after each enabling of the component (its first one
// included). Every enabling schedules on the same timer handle, so an enabling
// while a schedule is pending replaces it: the trigger fires once, delayTime after
// the latest enabling. The timer runs on while the component is disabled.
#include "engine/time/TimerHandle.h"
#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerOnEnable : public TriggerBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  float delayTime = 0.f;  // seconds
  engine::TimerHandle timer;

  void OnEnable() override;
  void OnDestroy() override;
};
