#include "game/screens/PausePanel.h"

#include "engine/widgets/Button.h"
#include "game/flow/GameCtrl.h"

void PausePanel::Init() {
  BasePanelUI::Init();
  if (engine::RectTransform* root = rootRect.get()) root->gameObject()->SetActive(false);
}

void PausePanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  engine::Ref<PausePanel> self(this);
  if (engine::Button* home = homeBtn.get()) {
    home->onClick.AddListener([self] {
      if (PausePanel* panel = self.get()) panel->OnHomeClick();
    });
  }
  if (engine::Button* replay = replayBtn.get()) {
    replay->onClick.AddListener([self] {
      if (PausePanel* panel = self.get()) panel->OnReplayClick();
    });
  }
}

void PausePanel::Hide() {
  EventOnHide.Invoke();
  BasePanelUI::Hide();
}

void PausePanel::OnHomeClick() {
  Hide();  // while the level still exists, for its EventOnHide listeners
  GameCtrl* ctrl = GameCtrl::Instance();
  if (!ctrl) return;
  ctrl->ShowStartPanel();
  ctrl->ReleaseCurLevel();
}

void PausePanel::OnReplayClick() {
  if (GameCtrl* ctrl = GameCtrl::Instance()) ctrl->ResetCurLevel();
  Hide();
}
