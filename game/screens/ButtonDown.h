#pragma once
// Touch component of a tap play button (jump). Every pointer-down logs
// "OnPointerDown" and fires onButtonDown, also a second press before the first is
// released. isButtonDown is on from a press (made while no other was in progress)
// to the end of that frame; isButtonUp is on while no press is in progress. Every
// pointer-up fires onButtonUp (the game scene wires it to end a jump early, as the
// keyboard's key release does).
#include "engine/hooks/VoidEvent.h"
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class ButtonDown : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::VoidEvent onButtonDown;
  engine::VoidEvent onButtonUp;
  bool isButtonDown = false;
  bool isButtonUp = true;

  bool HandlesPointerEvents() const override { return true; }
  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;

  // The same as the pointer notifications, for code and tests.
  void PressDown();
  void Release();
};
