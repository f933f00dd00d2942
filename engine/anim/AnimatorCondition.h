#pragma once
// One test a transition needs: parameter (index into the controller's parameters),
// mode and, for numeric modes, the threshold.
#include "engine/anim/AnimatorEnums.h"

namespace engine {

struct AnimatorCondition {
  int parameter = 0;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.f;
};

}  // namespace engine
