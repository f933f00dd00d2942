/*
 * Supplies UITweener with the start position and the movement to the target.
 */
#include "ui/TweenPosition.h"

#include "engine/object/RectTransform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void TweenPosition::ApplyStart() {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
    rect->SetAnchoredPosition({from.x, from.y});
  } else {
    transform()->SetLocalPosition(from);
  }
}

// Chooses by the same cast as ApplyStart, so the tween continues from the value set there. For a
// RectTransform the z of from and to is ignored.
engine::TweenHandle TweenPosition::MakeTween() {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
    return engine::Tweens::DOAnchorPos(rect, {to.x, to.y}, duration);
  }
  return engine::Tweens::DOLocalMove(transform(), to, duration);
}

void TweenPosition::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TweenPosition, UITweener>("TweenPosition")
      .Field("from", &TweenPosition::from)
      .Field("to", &TweenPosition::to);
}
