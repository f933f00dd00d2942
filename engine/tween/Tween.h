#pragma once
// One running tween: drives a value of a target from the value it has when the
// tween starts (captured once its delay has passed) to an end value, over
// `duration` game seconds per loop, in the TweenManager's AfterUpdate phase.
//
// Timing: a tween advances from the frame after the one it was made in. The delay
// runs once, before the first loop. Restart rewinds the target to the captured
// start (it does not capture again) and plays again, with or without the delay.
// Complete jumps to the end of the last loop and runs the completion callback (at
// most once per play). Kill stops the tween and leaves the target where it is.
// With auto-kill (the default) a tween dies when it completes; without it, it stays
// until killed and can be restarted.
//
// A tween whose target has been destroyed dies silently at its next touch: no value
// is written and no callback runs. Tweens keep running on inactive objects.
#include <cstdint>
#include <functional>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Tween {
 public:
  // `target` may be null for a tween tied to no object (it never dies on its own).
  Tween(Object* target, float durationSeconds);
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  void SetEase(Ease ease) { ease_ = ease; }
  void SetDelay(float seconds);
  // `loops` plays in all; -1 loops for ever; 0 counts as 1.
  void SetLoops(int loops, LoopType type);
  void OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
  void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
  // Advances by real instead of game time (menus while the game is paused).
  void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

  void Restart(bool includeDelay = true);
  void Complete();
  void Kill(bool complete = false);
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }

  // Alive, target alive, not paused and not complete (a delay counts as playing).
  bool IsPlaying() const;
  // Neither killed nor left without its target.
  bool IsActive() const;
  bool IsComplete() const { return complete_; }

  Object* target() const { return target_.get(); }
  float duration() const { return duration_; }
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  Ease ease() const { return ease_; }
  bool ignoresTimeScale() const { return ignoreTimeScale_; }

  // TweenManager use.
  void Advance(float seconds);
  bool dead() const { return killed_; }
  std::uint64_t createdFrame = 0;

 protected:
  // Reads the target's current value as the start.
  virtual void CaptureStart() = 0;
  // Puts the target at a point of one loop: `eased` is the ease applied to `linear`,
  // the loop's played fraction (0 = start value, 1 = end value; yoyo already folded in).
  virtual void ApplyProgress(float eased, float linear) = 0;

 private:
  bool TargetAlive() const;
  bool Finite() const { return loops_ >= 0; }
  double TotalSeconds() const { return static_cast<double>(duration_) * loops_; }
  // `loop`: 0-based loop index; `fraction`: of that loop played.
  void ApplyLoop(long loop, double fraction);
  void ApplyPlayed(double playedSeconds);
  void ApplyEnd();
  void Finish();
  void DieSilently() { killed_ = true; }

  Ref<Object> target_;
  bool hasTarget_ = false;
  float duration_ = 0.f;
  float delay_ = 0.f;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  bool autoKill_ = true;
  bool ignoreTimeScale_ = false;
  std::function<void()> onComplete_;

  double elapsed_ = 0.0;  // seconds since the (re)start, delay included
  bool captured_ = false;
  bool paused_ = false;
  bool complete_ = false;
  bool killed_ = false;
};

}  // namespace engine
