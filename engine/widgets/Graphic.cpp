/*
 * Supplies what drawn UI elements share: finding their rectangle and canvas, the hit test, and a
 * tint that fades over time. CrossFadeColor sets up a fade, Update advances it in unscaled time,
 * and DrawColor combines the current tint with the element's colour.
 */
#include "engine/widgets/Graphic.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiGeometry.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

Canvas* Graphic::canvas() const {
  Canvas* found = nullptr;
  for (GameObject* g = gameObject(); g; g = g->parent()) {
    // Climbing on after a match makes the last one found, the outermost, win.
    if (auto* c = g->GetComponent<Canvas>()) found = c;
  }
  return found;
}

bool Graphic::IsRaycastLocationValid(glm::vec2 screenPoint) const {
  RectTransform* rect = rectTransform();
  return rect && UiGeometry::ContainsScreenPoint(*rect, screenPoint);
}

void Graphic::CrossFadeColor(Color target, float duration) {
  if (duration <= 0.f) {
    tint_ = fadeFrom_ = fadeTo_ = target;
    fadeDuration_ = fadeElapsed_ = 0.f;
    return;
  }
  // Starts from the tint as it is now, so interrupting a fade causes no jump in colour.
  fadeFrom_ = tint_;
  fadeTo_ = target;
  fadeDuration_ = duration;
  fadeElapsed_ = 0.f;
}

Color Graphic::DrawColor(float groupAlpha) const {
  Color c = color * tint_;
  // Only alpha takes the group's fade: colour alpha 0.8, tint alpha 0.5 and group alpha 0.5 give
  // 0.2.
  c.a *= groupAlpha;
  return c;
}

void Graphic::Update() {
  if (fadeDuration_ <= 0.f) return;
  fadeElapsed_ += Time::unscaledDeltaTime();
  float t = std::min(1.f, fadeElapsed_ / fadeDuration_);
  tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
  // A duration of 0 marks the fade as finished; t was capped at 1, so the tint ends on the target
  // even after a long frame.
  if (t >= 1.f) fadeDuration_ = 0.f;
}

void Graphic::RegisterType(TypeRegistry& registry) {
  registry.Register<Graphic, Behaviour>("Graphic")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
