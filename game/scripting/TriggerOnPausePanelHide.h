#pragma once
// Fires each time the pause screen is hidden (its EventOnHide hook).
// It listens only while enabled; see TriggerScreenHook.
#include "game/scripting/TriggerScreenHook.h"

class TriggerOnPausePanelHide : public TriggerScreenHook {
 protected:
  engine::VoidEvent* SourceHook(engine::Ref<engine::Object>& owner) override;
  const char* SourceName() const override { return "the pause screen"; }
};
