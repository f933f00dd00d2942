#pragma once
// Stand-in until the screens are built: the result screen, created hidden.
// ShowResult shows it with "Success" or "Failed"; its next button (shown after a win
// when a next level exists) and its restart button load with the play screen.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/BasePanelUI.h"

namespace engine {
class Text;
}

class ResultPanel : public BasePanelUI {
 public:
  engine::Ref<engine::Text> resultText;
  engine::Ref<engine::Button> nextBtn;
  engine::Ref<engine::Button> restartBtn;
  bool lastResult = false;

  void Init() override;
  void BtnEvent() override;
  void ShowResult(bool result);
  void OnNextClick();
  void OnRestartClick();
};
