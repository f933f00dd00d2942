/*
 * Gives the base the hook that makes this trigger fire when the play screen's jump button goes
 * down.
 */
#include "game/scripting/TriggerOnPlayJump.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/flow/GameCtrl.h"
#include "game/screens/ButtonDown.h"
#include "game/screens/PlayPanel.h"

engine::VoidEvent* TriggerOnPlayJump::SourceHook(engine::Ref<engine::Object>& owner) {
  GameCtrl* ctrl = GameCtrl::Instance();
  PlayPanel* panel = ctrl ? ctrl->playPanel.get() : nullptr;
  ButtonDown* button = panel ? panel->jumpButtonDown.get() : nullptr;
  // Returning before owner is set leaves the base with neither hook nor owner.
  if (!button) return nullptr;
  owner = button;
  return &button->onButtonDown;
}

void TriggerOnPlayJump::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerOnPlayJump, TriggerBase>("TriggerOnPlayJump");
}
