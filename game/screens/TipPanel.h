#pragma once
// The tip screen: the hint of the level being played, over the running level (the
// game state is not touched). Locked (isGetTip false): a lock and a button that asks
// SDKManagerV2 for a rewarded video; only the reward callback unlocks, so a video
// closed early leaves the screen locked. Unlocked: the hint and a skip button that
// hides the screen and counts the level as won (GameCtrl::SkipLevel). Every level
// load sets isGetTip false. In development mode the video button unlocks at once.
// No dead end: when no ad network runs, or the rewarded video has failed to load
// kFailedLoadsBeforeLetter times in a row (no fill since), the video button offers
// the thanks letter instead, which unlocks the hint as the reward would.
// Free hints (FreeHints, won through gift codes): while the player has any, the
// locked screen also offers btnFreeHint before the video (the video button moves
// aside); it spends one and unlocks.
// The hint of the level played follows a language change, shown or unlocked.
// Initial visibility comes from the scene (the root is created inactive there).
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/BasePanelUI.h"

namespace engine {

class TypeRegistry;
class Text;
}  // namespace engine

class SDKManagerV2;

class TipPanel : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr int kFailedLoadsBeforeLetter = 2;

  bool isGetTip = false;  // the hint is unlocked
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> buttonSkip;
  engine::Ref<engine::Button> btnAds;
  engine::Ref<engine::Button> btnFreeHint;
  engine::Ref<engine::Text> freeHintText;
  engine::Ref<engine::Text> tipText;
  engine::Ref<engine::Text> skipText;
  engine::Ref<engine::Text> adsText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::GameObject> lockObj;
  std::string tip;  // run-time: the hint last given to Show

  using BasePanelUI::Show;
  void Init() override;
  void BtnEvent() override;
  // Shows a hint given as text; it stays as given.
  void Show(const std::string& tipStr);
  // Shows the hint of a level (by template name) in the current language; a language
  // change while shown puts it in the new language.
  void ShowLevelTip(const std::string& templateName);
  void UpdateText();
  void OnLanguageChange() override;

  void OnCloseClick();
  void OnSkipClick();
  void OnAdsClick();
  void OnFreeHintClick();

 private:
  void Unlock();
  void ShowFreeHintOffer();
  static bool NoAdCanBeHad(const SDKManagerV2& hub);
  std::string CurrentTip() const;
  void ShowTip(const std::string& tipStr);
  std::string tipLevel_;  // template name of the level whose hint is shown; empty for text
};
