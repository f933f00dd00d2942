#pragma once
// The carousel of promotion pictures: a full-screen picture of one entry, arrows to
// the previous and next entry (wrapping round at both ends) and a button that opens
// the entry (a page, a store page or the player group), then closes the panel.
//
// Entries are the UIManager's built-in ones whose address is set (an entry with an
// empty address would be a button that does nothing, so it is left out); with fewer
// than two the arrows hide, with none ShowAds leaves the panel hidden.
#include <vector>

#include "engine/object/Ref.h"
#include "ui/AdsPanelData.h"
#include "ui/BasePanelUI.h"

namespace engine {

class TypeRegistry;
class Button;
class Text;
}  // namespace engine
class BackgroundFitter;

class AdsPanel : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Button> leftButton;
  engine::Ref<engine::Button> rightButton;
  engine::Ref<engine::Button> freePlayButton;
  engine::Ref<engine::Text> freeButtonText;
  engine::Ref<BackgroundFitter> background;
  std::vector<AdsPanelData> data;  // run-time
  std::int32_t curIndex = 0;

  void Init() override;
  void BtnEvent() override;
  void OnLanguageChange() override;

  void ShowAds();
  void UpdateBackground(int index);
  void MoveNext();
  void MovePrevious();
  void FreePlayBtnClick();

  // The entries of `all` that can open something now.
  static std::vector<AdsPanelData> OpenableEntries(const std::vector<AdsPanelData>& all);
};
