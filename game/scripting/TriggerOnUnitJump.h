#pragma once
// Fires each time the player unit really jumps (its m_OnJump), whether the jump came
// from the play screen's button, the keyboard or a level hook. A press that the unit
// refuses (in the air with no jumps left, out of control) does not fire, unlike
// TriggerOnPlayJump. Listens only while enabled; see TriggerScreenHook.
#include "game/scripting/TriggerScreenHook.h"

namespace engine {
class TypeRegistry;
}

class TriggerOnUnitJump : public TriggerScreenHook {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

 protected:
  engine::VoidEvent* SourceHook(engine::Ref<engine::Object>& owner) override;
  const char* SourceName() const override { return "the player unit"; }
};
