#pragma once
// Touch component of a held play button (left, right). On its own object's pointer
// notifications:
//   down  - isDown and isPress on, OnDownEvent fires; isDown turns off at the end of
//           that frame;
//   up, exit - isPress off, m_ExitEvent fires (each of the two, also when not held).
// After all other per-frame work (LateUpdate), m_voidEvent fires once per frame while
// held. A disabled component receives nothing and fires nothing.
#include "engine/hooks/VoidEvent.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class ButtonPress : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::VoidEvent m_voidEvent;  // every frame while held
  engine::VoidEvent m_ExitEvent;  // released on the button or left it
  engine::VoidEvent OnDownEvent;  // pressed
  bool isDown = false;            // from the press to the end of that frame
  bool isPress = false;           // while held

  bool IsDown() const { return isDown; }
  bool IsPress() const { return isPress; }

  bool HandlesPointerEvents() const override { return true; }
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;
  void OnPointerExit(engine::PointerEventData&) override;
  void LateUpdate() override;

  // The same as the pointer notifications, for code and tests.
  void PressDown();
  void Release();

 private:
  void ClearDownAtEndOfFrame();
};
