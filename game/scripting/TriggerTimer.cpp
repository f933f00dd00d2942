/*
 * Turns each initialisation into a delayed firing through DelayedFire, with the timer handle as
 * the link between scheduling and cancelling.
 */
#include "game/scripting/TriggerTimer.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/scripting/DelayedFire.h"

void TriggerTimer::InitTrigger() { DelayedFire::Schedule(*this, timer, delayTime); }

void TriggerTimer::OnDestroy() { DelayedFire::Cancel(timer); }

void TriggerTimer::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerTimer, TriggerBase>("TriggerTimer")
      .Field("delayTime", &TriggerTimer::delayTime);
}
