#pragma once
// Steers the controller's current unit from hooks: Move(-1 | 0 | +1) and Jump. The
// unit applies its own rules (game state, control, jump count).
#include "engine/object/Behaviour.h"

class EventUnitCtrl : public engine::Behaviour {
 public:
  void Move(int move);
  void Jump();
};
