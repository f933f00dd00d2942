/*
 * Lets the base listen to the hide hook of the controller's pause panel.
 */
#include "game/scripting/TriggerOnPausePanelHide.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/flow/GameCtrl.h"
#include "game/screens/PausePanel.h"

engine::VoidEvent* TriggerOnPausePanelHide::SourceHook(engine::Ref<engine::Object>& owner) {
  GameCtrl* ctrl = GameCtrl::Instance();
  PausePanel* panel = ctrl ? ctrl->pausePanel.get() : nullptr;
  if (!panel) return nullptr;
  // The hook is a member of the panel itself, so the panel is the owner.
  owner = panel;
  return &panel->EventOnHide;
}

void TriggerOnPausePanelHide::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerOnPausePanelHide, TriggerBase>("TriggerOnPausePanelHide");
}
