/*
 * Runs one tween at a time on a property that the subclass supplies through ApplyStart and
 * MakeTween; tween_ holds the current play.
 */
#include "ui/UITweener.h"

#include "engine/reflect/TypeRegistry.h"

void UITweener::ResetToBeginning() {
  Stop();
  ApplyStart();
}

void UITweener::PlayForward() {
  // An earlier play is killed first, so two tweens never fight over the property.
  Stop();
  ApplyStart();
  engine::TweenHandle handle = MakeTween();
  if (!handle.IsActive()) return;
  handle.SetEase(ease);
  // A count of -1 loops without end, so onFinished fires for Once plays only.
  if (loopStyle != ELoopStyle::Once) {
    handle.SetLoops(
        -1, loopStyle == ELoopStyle::PingPong ? engine::LoopType::Yoyo : engine::LoopType::Restart);
  }
  engine::Ref<UITweener> self(this);
  handle.OnComplete([self] {
    if (UITweener* t = self.get()) t->onFinished.Invoke();
  });
  tween_ = handle;
}

void UITweener::OnDisable() { Stop(); }

void UITweener::OnDestroy() { Stop(); }

void UITweener::Stop() {
  if (tween_.IsActive()) tween_.Kill(false);
  tween_ = engine::TweenHandle();
}

void UITweener::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<UITweener, engine::Behaviour>("UITweener")
      .Field("duration", &UITweener::duration)
      .Field("ease", &UITweener::ease)
      .Field("loopStyle", &UITweener::loopStyle)
      .Field("onFinished", &UITweener::onFinished)
      .Method("PlayForward", &UITweener::PlayForward)
      .Method("ResetToBeginning", &UITweener::ResetToBeginning);
}
