/*
 * Supplies the colour start and tween for UITweener, looking the Graphic up on each call.
 */
#include "ui/TweenColor.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Graphic.h"

engine::Graphic* TweenColor::Target() { return gameObject()->GetComponent<engine::Graphic>(); }

void TweenColor::ApplyStart() {
  if (engine::Graphic* g = Target()) g->color = from;
}

// An empty handle means there is nothing to tween. Both lambdas hold a Ref, so if the graphic goes
// away the getter yields white and the setter does nothing.
engine::TweenHandle TweenColor::MakeTween() {
  engine::Graphic* g = Target();
  if (!g) return {};
  engine::Ref<engine::Graphic> target(g);
  return engine::Tweens::DOColor(
      engine::Ref<engine::Object>(g),
      [target] { return target ? target->color : engine::Color::White(); },
      [target](engine::Color c) {
        if (engine::Graphic* t = target.get()) t->color = c;
      },
      to, duration);
}

void TweenColor::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TweenColor, UITweener>("TweenColor")
      .Field("from", &TweenColor::from)
      .Field("to", &TweenColor::to);
}
