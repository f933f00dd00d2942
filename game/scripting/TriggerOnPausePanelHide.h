#pragma once
// Fires each time the pause screen is hidden (its EventOnHide hook).
// It listens only while enabled; see TriggerScreenHook.
#include "game/scripting/TriggerScreenHook.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerOnPausePanelHide : public TriggerScreenHook {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

 protected:
  engine::VoidEvent* SourceHook(engine::Ref<engine::Object>& owner) override;
  const char* SourceName() const override { return "the pause screen"; }
};
