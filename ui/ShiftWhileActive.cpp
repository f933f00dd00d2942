/*
 * Recomputes the rectangle's position from a stored base on enable and every LateUpdate, so shifts
 * never accumulate from frame to frame.
 */
#include "ui/ShiftWhileActive.h"

#include <vector>

#include "engine/object/RectTransform.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

engine::RectTransform* RectOf(engine::GameObject* object) {
  return object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
}

}  // namespace

// The base must be read before the first Apply moves the rectangle.
void ShiftWhileActive::Awake() {
  if (engine::RectTransform* rect = RectOf(gameObject())) authored_ = rect->anchoredPosition();
}

void ShiftWhileActive::OnEnable() { Apply(); }

void ShiftWhileActive::LateUpdate() { Apply(); }

// An unset watched object counts as inactive, so whenInactive then applies the shift.
bool ShiftWhileActive::Shifted() const {
  engine::GameObject* other = watched.get();
  const bool active = other && other->activeInHierarchy();
  return whenInactive ? !active : active;
}

// Several on one rectangle add up, each agreeing on the result.
void ShiftWhileActive::Apply() {
  engine::RectTransform* rect = RectOf(gameObject());
  if (!rect) return;
  std::vector<ShiftWhileActive*> all;
  gameObject()->GetComponents(all);
  // Active shifts of (-100, 0) and (0, -20) give the base plus (-100, -20).
  glm::vec2 want = authored_;
  for (const ShiftWhileActive* s : all) {
    if (s->Shifted()) want += s->shift;
  }
  // Writes only on a difference, leaving a settled layout untouched.
  if (rect->anchoredPosition() != want) rect->SetAnchoredPosition(want);
}

void ShiftWhileActive::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ShiftWhileActive, engine::Behaviour>("ShiftWhileActive")
      .Field("watched", &ShiftWhileActive::watched)
      .Field("shift", &ShiftWhileActive::shift)
      .Field("whenInactive", &ShiftWhileActive::whenInactive)
      .Method("Apply", &ShiftWhileActive::Apply);
}
