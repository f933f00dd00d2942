#include "game/scripting/TriggerOnDisable.h"

#include "game/scripting/DelayedFire.h"

void TriggerOnDisable::OnDisable() { DelayedFire::Schedule(*this, timer, delayTime); }

void TriggerOnDisable::OnDestroy() { DelayedFire::Cancel(timer); }
