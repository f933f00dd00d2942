#pragma once
// Stand-in until the screens are built: the level select, created hidden. Its back
// button returns to the start screen; the grid of levels comes with the screens.
#include "engine/object/Ref.h"
#include "ui/BasePanelUI.h"

class LevelPanel : public BasePanelUI {
 public:
  engine::Ref<engine::Button> backBtn;

  void Init() override;
  void BtnEvent() override;
};
