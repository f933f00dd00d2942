#pragma once
// A move from one state (or from any state: from = kAnyState) to another, taken
// when every condition holds and, with hasExitTime, the exit point has been reached.
// exitTime is in normalised state time (1 = one run of the clip). Sprite clips do
// not blend, so a transition switches at once.
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace engine {

struct AnimatorTransition {
  static constexpr int kAnyState = -1;

  int from = kAnyState;  // state index
  int to = 0;            // state index
  bool hasExitTime = false;
  float exitTime = 1.f;
  bool canTransitionToSelf = true;  // any-state transitions only
  std::vector<AnimatorCondition> conditions;
};

}  // namespace engine
