/*
 * Switches the movement buttons through SetShown, which finds the play screen by way of the
 * controller on each call. Nothing is cached, so a call acts on the screen the controller holds at
 * that moment.
 */
#include "game/scripting/EventPlayBtnCtrl.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/flow/GameCtrl.h"
#include "game/screens/PlayPanel.h"

void EventPlayBtnCtrl::CtrlJumpBtn(bool show) { SetShown(Which::Jump, show); }

void EventPlayBtnCtrl::CtrlLeftBtn(bool show) { SetShown(Which::Left, show); }

void EventPlayBtnCtrl::CtrlRightBtn(bool show) { SetShown(Which::Right, show); }

// Each of the three calls looks up the screen for itself, so without a play screen the warning is
// logged three times.
void EventPlayBtnCtrl::CtrlAllBtn(bool show) {
  CtrlJumpBtn(show);
  CtrlLeftBtn(show);
  CtrlRightBtn(show);
}

void EventPlayBtnCtrl::SetShown(Which which, bool show) {
  GameCtrl* ctrl = GameCtrl::Instance();
  PlayPanel* panel = ctrl ? ctrl->playPanel.get() : nullptr;
  if (!panel) {
    engine::Log::Warning("EventPlayBtnCtrl on '{}': the controller has no play screen",
                         gameObject()->Path());
    return;
  }
  // Right is the fallback of this chain: a value added to Which would switch rightButton until it
  // gets a branch of its own.
  const engine::Ref<engine::GameObject>& button = which == Which::Jump   ? panel->jumpButton
                                                  : which == Which::Left ? panel->leftButton
                                                                         : panel->rightButton;
  // An unset button is skipped without a warning, so CtrlAllBtn still switches the others.
  if (engine::GameObject* object = button.get()) object->SetActive(show);
}

void EventPlayBtnCtrl::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventPlayBtnCtrl, engine::Behaviour>("EventPlayBtnCtrl")
      .Method("CtrlJumpBtn", &EventPlayBtnCtrl::CtrlJumpBtn)
      .Method("CtrlLeftBtn", &EventPlayBtnCtrl::CtrlLeftBtn)
      .Method("CtrlRightBtn", &EventPlayBtnCtrl::CtrlRightBtn)
      .Method("CtrlAllBtn", &EventPlayBtnCtrl::CtrlAllBtn);
}
