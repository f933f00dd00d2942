#include "game/scripting/TriggerOnEnable.h"

#include "game/scripting/DelayedFire.h"

void TriggerOnEnable::OnEnable() { DelayedFire::Schedule(*this, timer, delayTime); }

void TriggerOnEnable::OnDestroy() { DelayedFire::Cancel(timer); }
