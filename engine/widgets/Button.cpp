/*
 * Fires onClick for left clicks and for direct calls to Press. Both take the same path, so an
 * inactive, disabled or non-interactable button ignores either one.
 */
#include "engine/widgets/Button.h"

#include "engine/input/PointerEventData.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Press();
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::RegisterType(TypeRegistry& registry) {
  registry.Register<Button, Selectable>("Button")
      .Field("onClick", &Button::onClick)
      .Method("Press", &Button::Press);
}

}  // namespace engine
