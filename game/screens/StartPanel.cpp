#include "game/screens/StartPanel.h"

#include "engine/widgets/Button.h"
#include "game/flow/GameCtrl.h"
#include "game/screens/LevelPanel.h"

void StartPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  engine::Ref<StartPanel> self(this);
  if (engine::Button* start = button_start.get()) {
    start->onClick.AddListener([self] {
      if (StartPanel* panel = self.get()) panel->OnStartClick();
    });
  }
  if (engine::Button* level = buttonLevel.get()) {
    level->onClick.AddListener([self] {
      if (StartPanel* panel = self.get()) panel->OpenLevelPanel();
    });
  }
}

void StartPanel::Show() {
  BasePanelUI::Show();
  if (GameCtrl* ctrl = GameCtrl::Instance()) ctrl->ShowUIBG(true, EUIAnimationState::Move, uibgPos);
}

void StartPanel::OnStartClick() {
  GameCtrl* ctrl = GameCtrl::Instance();
  if (!ctrl || !ctrl->GetLevelData(ctrl->CurMaxLevelId())) return;
  ctrl->LoadLevel(ctrl->CurMaxLevelId(), [ctrl] { ctrl->ShowPlayPanel(); });
}

void StartPanel::OpenLevelPanel() {
  GameCtrl* ctrl = GameCtrl::Instance();
  if (LevelPanel* level = ctrl ? ctrl->levelPanel.get() : nullptr) level->Show();
  Hide();
}
