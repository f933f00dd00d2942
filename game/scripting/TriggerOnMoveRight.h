#pragma once
// Fires each time the play screen's right button goes down.
// It listens only while enabled; see TriggerScreenHook.
#include "game/scripting/TriggerScreenHook.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerOnMoveRight : public TriggerScreenHook {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

 protected:
  engine::VoidEvent* SourceHook(engine::Ref<engine::Object>& owner) override;
  const char* SourceName() const override { return "the play screen's right button"; }
};
