/*
 * Turns pointer events and the interactable switches into one visual state and fades the target
 * graphic's tint to match it. The event handlers only set two flags, inside and down, then call
 * RefreshState, which derives the state afresh and starts a fade only when it differs from the one
 * last shown. Enabling applies the tint at once, and disabling clears the flags and the tint.
 */
#include "engine/widgets/Selectable.h"

#include "engine/input/PointerEventData.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && enabled() && gameObject() && CanvasGroup::AllowsInteraction(*gameObject());
}

SelectionState Selectable::currentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // A press shows only while the pointer is still over the widget: dragging off with the button
  // held gives Normal, and coming back gives Pressed again.
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::set_interactable(bool on) {
  interactable = on;
  RefreshState(false);
}

bool Selectable::TakesPointerEvent(PointerEventType type) const {
  switch (type) {
    case PointerEventType::Enter:
    case PointerEventType::Exit:
    case PointerEventType::Down:
    case PointerEventType::Up:
    case PointerEventType::Click:
      return true;
    default:
      return false;
  }
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  RefreshState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  RefreshState(false);
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  pointerDown_ = true;
  // A touch has no hover: the press itself puts the pointer inside.
  pointerInside_ = true;
  RefreshState(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  pointerDown_ = false;
  // A touch leaves no hovering pointer behind, so lifting it must also clear the inside flag, or
  // the widget would stay Highlighted.
  if (!e.IsMouse()) pointerInside_ = false;
  RefreshState(false);
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshState(true); }

void Selectable::OnDisable() {
  pointerInside_ = pointerDown_ = false;
  // Forgetting the shown state makes the next OnEnable apply its tint even if the state is the
  // same as before.
  stateShown_ = false;
  if (transition == SelectableTransition::ColorTint && targetGraphic)
    targetGraphic->CrossFadeColor(Color::White(), 0.f);
}

// Polled each frame because `interactable` is a public field and a CanvasGroup above can change
// without any call to this object.
void Selectable::Update() { RefreshState(false); }

Color Selectable::StateColor(SelectionState state) const {
  Color c = normalColor;
  switch (state) {
    case SelectionState::Normal:
      c = normalColor;
      break;
    case SelectionState::Highlighted:
      c = highlightedColor;
      break;
    case SelectionState::Pressed:
      c = pressedColor;
      break;
    case SelectionState::Disabled:
      c = disabledColor;
      break;
  }
  // Alpha is scaled along with the colour and nothing is clamped here, so a multiplier of 0.5 also
  // halves the opacity.
  return {c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier,
          c.a * colorMultiplier};
}

void Selectable::RefreshState(bool instant) {
  SelectionState state = currentState();
  if (stateShown_ && state == shownState_) return;
  shownState_ = state;
  stateShown_ = true;
  if (transition != SelectableTransition::ColorTint || !targetGraphic) return;
  targetGraphic->CrossFadeColor(StateColor(state), instant ? 0.f : fadeDuration);
}

void Selectable::RegisterType(TypeRegistry& registry) {
  registry.Register<Selectable, Behaviour>("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("highlightedColor", &Selectable::highlightedColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Field("colorMultiplier", &Selectable::colorMultiplier)
      .Field("fadeDuration", &Selectable::fadeDuration)
      .Method("set_interactable", &Selectable::set_interactable);
}

}  // namespace engine
