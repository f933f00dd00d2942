/*
 * Gives UITweener its scale hooks: ApplyStart sets from at once, and MakeTween animates from the
 * scale then current to the target over duration.
 */
#include "ui/TweenScale.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void TweenScale::ApplyStart() { transform()->SetLocalScale(from); }

engine::TweenHandle TweenScale::MakeTween() {
  return engine::Tweens::DOScale(transform(), to, duration);
}

void TweenScale::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TweenScale, UITweener>("TweenScale")
      .Field("from", &TweenScale::from)
      .Field("to", &TweenScale::to);
}
