#pragma once
// Fires at every jump the player's unit makes (its movement's m_OnJump: the jump
// button, the keyboard, or a jump called from data alike), so a level reacts to
// jumping the same way on touch and on desktop. It listens only while enabled, to the
// controller's current unit at enabling; see TriggerScreenHook.
#include "game/scripting/TriggerScreenHook.h"

namespace engine {
class TypeRegistry;
}

class TriggerOnUnitJump : public TriggerScreenHook {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

 protected:
  engine::VoidEvent* SourceHook(engine::Ref<engine::Object>& owner) override;
  const char* SourceName() const override { return "the player's unit"; }
};
