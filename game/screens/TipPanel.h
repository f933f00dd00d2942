#pragma once
// Stand-in until the screens are built: the tip screen, created hidden. Show(tip)
// shows the hint when isGetTip holds and a lock line otherwise; the rewarded-video
// unlock comes with the screens. Every level load sets isGetTip false.
#include <string>

#include "engine/object/Ref.h"
#include "ui/BasePanelUI.h"

namespace engine {
class Text;
}

class TipPanel : public BasePanelUI {
 public:
  bool isGetTip = false;  // the hint is unlocked
  engine::Ref<engine::Text> tipText;
  std::string tip;  // the hint last given to Show

  using BasePanelUI::Show;
  void Init() override;
  void Show(const std::string& tipStr);
};
