#pragma once
// Evaluates an easing curve: fraction of the way (0..1) to eased fraction. Ends are
// exact (0 gives 0, 1 gives 1); Back and Elastic curves leave [0, 1] in between.
// The curves are tweeny's; only its easing functions are used, not its stepping.
#include "engine/tween/Ease.h"

namespace engine {

class Easing {
 public:
  static float Evaluate(Ease ease, float fraction);
};

}  // namespace engine
