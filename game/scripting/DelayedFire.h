#pragma once
// Shared by the timer-driven triggers (TriggerOnEnable, TriggerOnDisable,
// TriggerTimer): fire a trigger after a delay on its own timer handle.
#include "engine/time/TimerHandle.h"

class TriggerBase;

class DelayedFire {
 public:
  // Schedules `trigger` to fire after `delaySeconds` on `handle`, a member of the
  // trigger; an active handle's earlier schedule is replaced. The callback cancels
  // the handle, then calls OnTrigger; it holds the trigger weakly, so a destroyed
  // trigger fires nothing. Without a timer service: a warning naming the object.
  static void Schedule(TriggerBase& trigger, engine::TimerHandle& handle, float delaySeconds);
  // Cancels a pending schedule (nothing without a timer service).
  static void Cancel(engine::TimerHandle& handle);
};
