#pragma once
// Base of the UI tween components (TweenPosition, TweenColor, TweenScale): a tween of
// one property of the own object from `from` to `to` over `duration` seconds, with
// an ease and a loop style. PlayForward starts it (from the start value); the
// onFinished hook fires when a non-looping play ends. ResetToBeginning puts the
// start value back. Disabling or destroying the component stops its tween.
#include "engine/hooks/VoidEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "ui/ELoopStyle.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class UITweener : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  float duration = 1.f;  // seconds
  engine::Ease ease = engine::Ease::Linear;
  ELoopStyle loopStyle = ELoopStyle::Once;
  engine::VoidEvent onFinished;

  void ResetToBeginning();
  void PlayForward();
  bool IsPlaying() const { return tween_.IsActive(); }

  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Sets the property to its start value.
  virtual void ApplyStart() = 0;
  // A tween of the property to its end value over `duration`.
  virtual engine::TweenHandle MakeTween() = 0;

 private:
  void Stop();

  engine::TweenHandle tween_;
};
