/*
 * Tracks whether the object is being pressed and calls separate hooks for press, hold and release.
 * Pointer callbacks lead to Press or Release, which set isPress and invoke a hook, while
 * LateUpdate repeats the hold hook as long as the flag is set. None of this passes through
 * OnTrigger, so the conditions and the firing limit do not apply.
 */
#include "game/scripting/TriggerOnMousePress.h"

#include "engine/input/PointerEventData.h"
#include "engine/reflect/TypeRegistry.h"

void TriggerOnMousePress::TriggerEnterEvent() { m_EnterEvent.Invoke(); }

void TriggerOnMousePress::TriggerExitEvent() { m_ExitEvent.Invoke(); }

// A finger arrives pressing; a mouse passing over without its button held is a hover,
// which presses nothing (and so has nothing to let go of when it leaves).
void TriggerOnMousePress::OnPointerEnter(engine::PointerEventData& eventData) {
  if (eventData.IsMouse() && !eventData.pressed) return;
  Press();
}

void TriggerOnMousePress::OnPointerDown(engine::PointerEventData&) { Press(); }

void TriggerOnMousePress::OnPointerUp(engine::PointerEventData&) { Release(); }

void TriggerOnMousePress::OnPointerExit(engine::PointerEventData& eventData) {
  // A mouse released over the object has already cleared isPress, so leaving afterwards does not
  // invoke the exit hook again.
  if (eventData.IsMouse() && !isPress) return;
  Release();
}

// Replaces the base LateUpdate, so UpdateTrigger is not called for this kind.
void TriggerOnMousePress::LateUpdate() {
  if (isPress) m_PressEvent.Invoke();
}

void TriggerOnMousePress::Press() {
  // Set before the hook runs, so a hook that reads isPress sees the new state.
  isPress = true;
  TriggerEnterEvent();
}

void TriggerOnMousePress::Release() {
  isPress = false;
  TriggerExitEvent();
}

void TriggerOnMousePress::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerOnMousePress, TriggerBase>("TriggerOnMousePress")
      .Field("m_PressEvent", &TriggerOnMousePress::m_PressEvent)
      .Field("m_EnterEvent", &TriggerOnMousePress::m_EnterEvent)
      .Field("m_ExitEvent", &TriggerOnMousePress::m_ExitEvent)
      .Field("isPress", &TriggerOnMousePress::isPress)
      .Method("TriggerEnterEvent", &TriggerOnMousePress::TriggerEnterEvent)
      .Method("TriggerExitEvent", &TriggerOnMousePress::TriggerExitEvent);
}
