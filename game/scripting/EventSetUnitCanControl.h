#pragma once
// Gives or takes the player's control of the current unit (its canControl): without
// it the unit ignores moves and jumps from the buttons, the keyboard and hooks, but
// still falls and can be hopped to the goal by a win. Every level load gives control
// back, so a level cannot leave the next one without it.
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}

class EventSetUnitCanControl : public engine::Behaviour {
 public:
  bool mCanControl = true;  // applied before the first frame

  static void RegisterType(engine::TypeRegistry& registry);

  void Start() override { SetCanControl(mCanControl); }
  void SetCanControl(bool canControl);
};
