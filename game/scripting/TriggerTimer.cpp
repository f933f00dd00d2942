#include "game/scripting/TriggerTimer.h"

#include "game/scripting/DelayedFire.h"

void TriggerTimer::InitTrigger() { DelayedFire::Schedule(*this, timer, delayTime); }

void TriggerTimer::OnDestroy() { DelayedFire::Cancel(timer); }
