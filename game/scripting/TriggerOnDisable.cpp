/*
 * Schedules a delayed firing through DelayedFire each time the component is disabled.
 */
#include "game/scripting/TriggerOnDisable.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/scripting/DelayedFire.h"

void TriggerOnDisable::OnDisable() { DelayedFire::Schedule(*this, timer, delayTime); }

// The schedule was made for this component, so it must not outlive it.
void TriggerOnDisable::OnDestroy() { DelayedFire::Cancel(timer); }

void TriggerOnDisable::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerOnDisable, TriggerBase>("TriggerOnDisable")
      .Field("delayTime", &TriggerOnDisable::delayTime);
}
