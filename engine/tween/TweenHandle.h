#pragma once
// The caller's side of a tween: a weak handle, safe to keep and to call after the
// tween died (calls then do nothing and the queries read false). Setters return
// the handle so they chain:
//   TweenHandle h = Tweens::DOMove(t, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetLoops(2,
//   LoopType::Yoyo);
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  TweenHandle SetEase(Ease ease) const;
  TweenHandle SetDelay(float seconds) const;
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
  TweenHandle OnComplete(std::function<void()> fn) const;
  TweenHandle SetAutoKill(bool autoKill) const;
  TweenHandle SetIgnoreTimeScale(bool ignore) const;

  void Restart(bool includeDelay = true) const;
  void Complete() const;
  void Kill(bool complete = false) const;
  void Pause() const;
  void Play() const;

  bool IsPlaying() const;
  bool IsActive() const;
  bool IsComplete() const;

  // The tween itself while it lives (null afterwards).
  std::shared_ptr<Tween> lock() const;

 private:
  template <typename F>
  TweenHandle With(F&& f) const;
  std::weak_ptr<Tween> tween_;
};

}  // namespace engine
