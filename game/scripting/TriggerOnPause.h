#pragma once
// Fires each time the play screen's pause button is clicked.
// It listens only while enabled; see TriggerScreenHook.
#include "game/scripting/TriggerScreenHook.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerOnPause : public TriggerScreenHook {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

 protected:
  engine::VoidEvent* SourceHook(engine::Ref<engine::Object>& owner) override;
  const char* SourceName() const override { return "the play screen's pause button"; }
};
