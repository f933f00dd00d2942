#pragma once
// How a panel takes the keyboard and gamepad focus (FocusNavigator), for panels that
// differ from the usual: every interactable button walked, Escape / B pressing the
// panel's closeBtn. The play screen walks none (the arrows and the pad steer the
// character there) and backs out through its pause button.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
class Button;
}  // namespace engine

class PanelFocus : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  bool navigate = true;                     // false: no focus frame, no press by Return or A
  engine::Ref<engine::Button> backButton;   // pressed by Escape, B and Start; else closeBtn
  engine::Ref<engine::Button> firstButton;  // focused first when the panel comes up
  // Every show starts at firstButton, not where the focus was when the panel was left.
  bool startAtFirst = false;
  // Else the first reachable button under this object (a grid filled at run time).
  engine::Ref<engine::GameObject> firstIn;
};
