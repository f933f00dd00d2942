/*
 * Points the base's subscription at the click hook of the play screen's pause button.
 */
#include "game/scripting/TriggerOnPause.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "game/flow/GameCtrl.h"
#include "game/screens/PlayPanel.h"

engine::VoidEvent* TriggerOnPause::SourceHook(engine::Ref<engine::Object>& owner) {
  GameCtrl* ctrl = GameCtrl::Instance();
  PlayPanel* panel = ctrl ? ctrl->playPanel.get() : nullptr;
  engine::Button* button = panel ? panel->buttonPause.get() : nullptr;
  if (!button) return nullptr;
  // The owner is set together with the hook, since the base checks it before touching the hook
  // again.
  owner = button;
  return &button->onClick;
}

void TriggerOnPause::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerOnPause, TriggerBase>("TriggerOnPause");
}
