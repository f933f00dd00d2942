#pragma once
// Run exactly once when (and only when) the player has earned a rewarded video's
// reward, on the main thread.
#include <functional>

using RewardVideoCallBack = std::function<void()>;
