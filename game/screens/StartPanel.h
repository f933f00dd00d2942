#pragma once
// Stand-in until the screens are built: the start screen, visible at start. Its play
// button continues at the highest unlocked level with the play screen; its level
// button opens the level select.
#include <glm/vec3.hpp>

#include "engine/object/Ref.h"
#include "ui/BasePanelUI.h"

class StartPanel : public BasePanelUI {
 public:
  engine::Ref<engine::Button> button_start;
  engine::Ref<engine::Button> buttonLevel;
  glm::vec3 uibgPos{1.78f, -4.09f, 0.f};  // backdrop prop position while shown

  using BasePanelUI::Show;
  void BtnEvent() override;
  void Show() override;
  void OnStartClick();
  void OpenLevelPanel();
};
