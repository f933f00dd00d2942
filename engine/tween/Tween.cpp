#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/object/SaneValue.h"
#include "engine/tween/Easing.h"

namespace engine {
namespace {
// Frame deltas are floats summed into a double: 30 frames of 1/30 s must reach 1 s.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Tween::Tween(Object* target, float durationSeconds)
    : target_(target), hasTarget_(target != nullptr), duration_(std::max(0.f, durationSeconds)) {
  // A duration that is not a sane number ends the tween at once; its end value still
  // passes the setters' own checks.
  if (!SaneValue::Accept(target, "tween duration", durationSeconds)) duration_ = 0.f;
}

void Tween::SetDelay(float seconds) { delay_ = std::max(0.f, seconds); }

void Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
}

bool Tween::TargetAlive() const { return !hasTarget_ || target_.get() != nullptr; }

bool Tween::IsActive() const { return !killed_ && TargetAlive(); }

bool Tween::IsPlaying() const { return IsActive() && !paused_ && !complete_; }

void Tween::Advance(float seconds) {
  if (killed_ || paused_ || complete_) return;
  if (!TargetAlive()) return DieSilently();
  elapsed_ += seconds;
  if (elapsed_ + kTimeSlack < delay_) return;
  if (!captured_) {
    CaptureStart();
    captured_ = true;
  }
  const double played = std::max(0.0, elapsed_ - delay_);
  if (Finite() && played + kTimeSlack >= TotalSeconds()) return Finish();
  ApplyPlayed(played);
}

void Tween::ApplyPlayed(double playedSeconds) {
  if (duration_ <= 0.f) return ApplyEnd();
  const double loops = playedSeconds / duration_;
  const long loop = static_cast<long>(std::floor(loops));
  ApplyLoop(loop, loops - static_cast<double>(loop));
}

void Tween::ApplyLoop(long loop, double fraction) {
  const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  const float linear = static_cast<float>(backwards ? 1.0 - fraction : fraction);
  ApplyProgress(Easing::Evaluate(ease_, linear), linear);
}

void Tween::ApplyEnd() {
  // The end of the last loop; an endless tween ends where a forward loop ends.
  ApplyLoop(Finite() ? loops_ - 1 : 0, 1.0);
}

void Tween::Finish() {
  ApplyEnd();
  complete_ = true;
  if (autoKill_) killed_ = true;
  // A copy: the callback may restart this tween or replace the callback.
  std::function<void()> fn = onComplete_;
  if (fn) fn();
}

void Tween::Complete() {
  if (killed_ || complete_) return;
  if (!TargetAlive()) return DieSilently();
  if (!captured_) {
    CaptureStart();
    captured_ = true;
  }
  Finish();
}

void Tween::Kill(bool complete) {
  if (complete) Complete();
  killed_ = true;
}

void Tween::Restart(bool includeDelay) {
  if (killed_) return;
  if (!TargetAlive()) return DieSilently();
  elapsed_ = includeDelay ? 0.0 : delay_;
  complete_ = false;
  paused_ = false;
  if (captured_) ApplyLoop(0, 0.0);
}

}  // namespace engine
