#include "engine/kernel/Clock.h"

#include <algorithm>

namespace engine {
namespace {
// At most this many fixed steps in one frame; the time left waits for the next.
constexpr int kMaxFixedStepsPerFrame = 16;
}  // namespace

void Clock::BeginFrame(float realDelta) {
  // A long stall (debugger, slow disk) must not turn into a burst of steps.
  realDelta = std::clamp(realDelta, 0.f, 1.f / 3.f);
  unscaledDelta_ = realDelta;
  unscaledTime_ += realDelta;
  delta_ = paused() ? 0.f : realDelta * timeScale_;
  time_ += delta_;
  accumulator_ += delta_;
  ++frameCount_;
}

int Clock::TakeFixedSteps() {
  int steps = 0;
  // The epsilon keeps 1/30 s frames from drifting into a missed step.
  while (accumulator_ + 1e-9 >= kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    accumulator_ -= kFixedDeltaTime;
    ++steps;
  }
  return steps;
}

void Clock::BeginFixedStep() {
  fixedTime_ += kFixedDeltaTime;
  inFixedStep_ = true;
}

}  // namespace engine
