#pragma once
// The desktop ad network reports the game's ad events.
#include "sdk/AdEvent.h"
#include "sdk/sim/SimAdFormat.h"

using SimAdEventType = AdEventType;
using SimAdEvent = AdEvent;
