#pragma once
// The desktop ad network speaks the game's ad formats.
#include "sdk/AdFormat.h"

using SimAdFormat = AdFormat;
