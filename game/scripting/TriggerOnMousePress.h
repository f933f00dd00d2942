#pragma once
// Drives three hooks of its own while the pointer holds this object; the base's
// conditions, limit and hooks are not used. The object needs a 2D collider (or a UI
// graphic) for the pointer to find it.
//   pointer enters or goes down on it: isPress = true, m_EnterEvent
//   pointer is released or leaves it:  isPress = false, m_ExitEvent
// A mouse needs its button: entering with the button up (a hover) does nothing, nor
// does leaving while not pressed. Touches behave as listed.
//   every frame after all other per-frame work, while isPress: m_PressEvent
#include "engine/hooks/VoidEvent.h"
#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerOnMousePress : public TriggerBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::VoidEvent m_PressEvent;
  engine::VoidEvent m_EnterEvent;
  engine::VoidEvent m_ExitEvent;
  bool isPress = false;

  // Fire the enter or exit hook directly (isPress is left as it is).
  void TriggerEnterEvent();
  void TriggerExitEvent();

  bool HandlesPointerEvents() const override { return true; }
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  // Replaces the base's UpdateTrigger step.
  void LateUpdate() override;

 private:
  void Press();
  void Release();
};
