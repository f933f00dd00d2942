#pragma once
// Keeps the keyboard and gamepad focus in view: on the object of a ScrollRect, when
// the focus frame moves onto a button inside the scrolled content, the content moves
// just enough to show that button whole (with `margin` around it for the frame). A
// scroll by wheel or drag is left alone until the focus moves again.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
class Button;
}  // namespace engine

class ScrollFollowsFocus : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  float margin = 12.f;  // viewport units kept clear round the focused button

  void LateUpdate() override;

 private:
  void Reveal(engine::Button& button);
  engine::Ref<engine::Button> followed_;
};
