/*
 * Finds the hook that the base subscribes to on enabling, by walking from the game controller to
 * the play panel and on to its right button.
 */
#include "game/scripting/TriggerOnMoveRight.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/flow/GameCtrl.h"
#include "game/screens/ButtonPress.h"
#include "game/screens/PlayPanel.h"

engine::VoidEvent* TriggerOnMoveRight::SourceHook(engine::Ref<engine::Object>& owner) {
  GameCtrl* ctrl = GameCtrl::Instance();
  PlayPanel* panel = ctrl ? ctrl->playPanel.get() : nullptr;
  ButtonPress* button = panel ? panel->rightButtonPress.get() : nullptr;
  // A gap at any step of the chain arrives here as null.
  if (!button) return nullptr;
  owner = button;
  return &button->OnDownEvent;
}

void TriggerOnMoveRight::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerOnMoveRight, TriggerBase>("TriggerOnMoveRight");
}
