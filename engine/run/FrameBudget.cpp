/*
 * Takes the time between two calls as the length of the next frame.
 */
#include "engine/run/FrameBudget.h"

#include <algorithm>

namespace engine {

bool FrameBudget::Fits(double usedSeconds, double lastFrameSeconds, double budgetSeconds) {
  // With a 0.012 budget, 0.006 used plus 0.005 fits, 0.009 plus 0.005 does not.
  return usedSeconds + std::max(0.0, lastFrameSeconds) <= budgetSeconds;
}

void FrameBudget::BeginTurn(double nowSeconds) {
  turnStart_ = nowSeconds;
  lastFrameEnd_ = nowSeconds;
  frames_ = 0;
}

bool FrameBudget::AnotherFits(double nowSeconds) {
  const double lastFrame = nowSeconds - lastFrameEnd_;
  lastFrameEnd_ = nowSeconds;
  ++frames_;
  return Fits(nowSeconds - turnStart_, lastFrame, budget_);
}

}  // namespace engine
