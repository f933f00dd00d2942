#include "game/screens/LevelPanel.h"

#include "engine/widgets/Button.h"
#include "game/flow/GameCtrl.h"

void LevelPanel::Init() {
  BasePanelUI::Init();
  if (engine::RectTransform* root = rootRect.get()) root->gameObject()->SetActive(false);
}

void LevelPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (engine::Button* back = backBtn.get()) {
    back->onClick.AddListener([] {
      if (GameCtrl* ctrl = GameCtrl::Instance()) ctrl->ShowStartPanel();
    });
  }
}
