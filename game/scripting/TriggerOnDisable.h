#pragma once
// Fires delayTime seconds after each disabling of the component (or of its object).
// The timer service runs independently of the disabled component, so the trigger
// fires while it is off. A disabling while a schedule is pending replaces it.
// Destroying the component cancels a pending schedule.
#include "engine/time/TimerHandle.h"
#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerOnDisable : public TriggerBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  float delayTime = 0.f;  // seconds
  engine::TimerHandle timer;

  void OnDisable() override;
  void OnDestroy() override;
};
