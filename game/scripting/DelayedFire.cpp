/*
 * Puts a trigger's delayed firing on the current timer service, which is looked up again at each
 * step instead of being kept.
 */
#include "game/scripting/DelayedFire.h"

#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "engine/time/TimerService.h"
#include "game/scripting/TriggerBase.h"

void DelayedFire::Schedule(TriggerBase& trigger, engine::TimerHandle& handle, float delaySeconds) {
  engine::TimerService* service = engine::TimerService::Current();
  if (!service) {
    // A missing service is expected while the object is being destroyed, so that case stays quiet.
    if (trigger.gameObject()->destroying()) return;  // engine teardown
    engine::Log::Warning("timer trigger on '{}': no timer service; not scheduled",
                         trigger.gameObject()->Path());
    return;
  }
  engine::Ref<TriggerBase> self(&trigger);
  engine::TimerHandle* slot = &handle;
  service->Schedule(handle, delaySeconds, [self, slot] {
    TriggerBase* live = self.get();
    if (!live) return;
    // slot points into the trigger, so it may be used only after the check above. Cancelling
    // before OnTrigger keeps a new schedule that OnTrigger may make on the same handle; cancelling
    // afterwards would drop it.
    if (engine::TimerService* current = engine::TimerService::Current()) current->Cancel(*slot);
    live->OnTrigger();
  });
}

void DelayedFire::Cancel(engine::TimerHandle& handle) {
  if (engine::TimerService* service = engine::TimerService::Current()) service->Cancel(handle);
}
