#pragma once
// Stand-in until the screens are built: the pause screen, created hidden. It changes
// neither the state nor time; the level keeps running behind it. Every hide fires
// EventOnHide first (level triggers listen to it). homeBtn: hide, start screen, release
// the level; replayBtn: restart the level, hide; closeBtn resumes.
#include "engine/hooks/VoidEvent.h"
#include "engine/object/Ref.h"
#include "ui/BasePanelUI.h"

class PausePanel : public BasePanelUI {
 public:
  engine::Ref<engine::Button> homeBtn;
  engine::Ref<engine::Button> replayBtn;
  engine::VoidEvent EventOnHide;  // at the start of every hide

  void Init() override;
  void BtnEvent() override;
  void Hide() override;
  void OnHomeClick();
  void OnReplayClick();
};
