#include "engine/run/FramePacer.h"

#include <algorithm>

namespace engine {

std::optional<double> FramePacer::Advance(double elapsedSeconds, double frameSeconds) {
  const double elapsed = std::max(0.0, elapsedSeconds);
  owed_ += elapsed;
  sinceLastStep_ += elapsed;
  if (owed_ < frameSeconds - kSlackSeconds) return std::nullopt;
  // What is left over counts towards the next frame, but never more than one frame:
  // time lost while the page was hidden is not made up.
  owed_ = std::clamp(owed_ - frameSeconds, -kSlackSeconds, frameSeconds);
  const double step = sinceLastStep_;
  sinceLastStep_ = 0;
  return step;
}

}  // namespace engine
