#include "game/screens/ResultPanel.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/flow/GameCtrl.h"

void ResultPanel::Init() {
  BasePanelUI::Init();
  if (engine::RectTransform* root = rootRect.get()) root->gameObject()->SetActive(false);
}

void ResultPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  engine::Ref<ResultPanel> self(this);
  if (engine::Button* next = nextBtn.get()) {
    next->onClick.AddListener([self] {
      if (ResultPanel* panel = self.get()) panel->OnNextClick();
    });
  }
  if (engine::Button* restart = restartBtn.get()) {
    restart->onClick.AddListener([self] {
      if (ResultPanel* panel = self.get()) panel->OnRestartClick();
    });
  }
}

void ResultPanel::ShowResult(bool result) {
  lastResult = result;
  if (engine::Text* text = resultText.get()) text->text = result ? "Success" : "Failed";
  GameCtrl* ctrl = GameCtrl::Instance();
  if (result && ctrl) ctrl->SetMaxLevel(ctrl->CurLevelId() + 1, false);
  const bool hasNext = ctrl && ctrl->GetLevelData(ctrl->CurLevelId() + 1) != nullptr;
  if (engine::Button* next = nextBtn.get()) next->gameObject()->SetActive(result && hasNext);
  Show();
}

void ResultPanel::OnNextClick() {
  GameCtrl* ctrl = GameCtrl::Instance();
  if (!ctrl || !ctrl->GetLevelData(ctrl->CurLevelId() + 1)) return;
  ctrl->LoadLevel(ctrl->CurLevelId() + 1, [ctrl] { ctrl->ShowPlayPanel(); });
}

void ResultPanel::OnRestartClick() {
  GameCtrl* ctrl = GameCtrl::Instance();
  if (!ctrl) return;
  ctrl->LoadLevel(ctrl->CurLevelId(), [ctrl] { ctrl->ShowPlayPanel(); });
  Hide();
}
