#include "game/scripting/TriggerOnMousePress.h"

void TriggerOnMousePress::TriggerEnterEvent() { m_EnterEvent.Invoke(); }

void TriggerOnMousePress::TriggerExitEvent() { m_ExitEvent.Invoke(); }

void TriggerOnMousePress::OnPointerEnter(engine::PointerEventData&) { Press(); }

void TriggerOnMousePress::OnPointerDown(engine::PointerEventData&) { Press(); }

void TriggerOnMousePress::OnPointerUp(engine::PointerEventData&) { Release(); }

void TriggerOnMousePress::OnPointerExit(engine::PointerEventData&) { Release(); }

void TriggerOnMousePress::LateUpdate() {
  if (isPress) m_PressEvent.Invoke();
}

void TriggerOnMousePress::Press() {
  isPress = true;
  TriggerEnterEvent();
}

void TriggerOnMousePress::Release() {
  isPress = false;
  TriggerExitEvent();
}
