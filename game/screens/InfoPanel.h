#pragma once
// Stand-in until the screens are built: the info screen, created hidden; closeBtn
// hides it.
#include "ui/BasePanelUI.h"

class InfoPanel : public BasePanelUI {
 public:
  void Init() override;
};
