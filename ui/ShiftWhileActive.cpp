#include "ui/ShiftWhileActive.h"

#include "engine/object/RectTransform.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

engine::RectTransform* RectOf(engine::GameObject* object) {
  return object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
}

}  // namespace

void ShiftWhileActive::Awake() {
  if (engine::RectTransform* rect = RectOf(gameObject())) authored_ = rect->anchoredPosition();
}

void ShiftWhileActive::OnEnable() { Apply(); }

void ShiftWhileActive::LateUpdate() { Apply(); }

void ShiftWhileActive::Apply() {
  engine::RectTransform* rect = RectOf(gameObject());
  if (!rect) return;
  engine::GameObject* other = watched.get();
  const bool active = other && other->activeInHierarchy();
  const bool shifted = whenInactive ? !active : active;
  const glm::vec2 want = authored_ + (shifted ? shift : glm::vec2{0.f, 0.f});
  if (rect->anchoredPosition() != want) rect->SetAnchoredPosition(want);
}

void ShiftWhileActive::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ShiftWhileActive, engine::Behaviour>("ShiftWhileActive")
      .Field("watched", &ShiftWhileActive::watched)
      .Field("shift", &ShiftWhileActive::shift)
      .Field("whenInactive", &ShiftWhileActive::whenInactive)
      .Method("Apply", &ShiftWhileActive::Apply);
}
