/*
 * Schedules a delayed firing through DelayedFire each time the component is enabled.
 */
#include "game/scripting/TriggerOnEnable.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/scripting/DelayedFire.h"

void TriggerOnEnable::OnEnable() { DelayedFire::Schedule(*this, timer, delayTime); }

// A firing still pending here would reach a destroyed component.
void TriggerOnEnable::OnDestroy() { DelayedFire::Cancel(timer); }

void TriggerOnEnable::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerOnEnable, TriggerBase>("TriggerOnEnable")
      .Field("delayTime", &TriggerOnEnable::delayTime);
}
