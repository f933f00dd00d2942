#pragma once
// Steers the controller's current unit from hooks: Move(-1 | 0 | +1) and Jump. The
// unit applies its own rules (game state, control, jump count).
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventUnitCtrl : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  void Move(int move);
  void Jump();
};
