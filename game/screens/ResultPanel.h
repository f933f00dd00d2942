#pragma once
// The result screen, shown over the play screen when an attempt is decided (only
// through GameCtrl::ShowResultPanel). A win unlocks the next level and reports
// FinishLevel, a loss reports FailLevel; a second ShowResult while the screen is
// open changes nothing. After the last level the closing note (finalLevelRoot)
// replaces the next button and the promotion item.
//
// trickText: after a win, one line saying how the level's trick worked (the
// language key LevelTrickKey of its template). Hidden after a loss, after a win by
// the hint's skip (the hint said enough) and for a level without such a line.
//
// Buttons: next (LoadLevel(cur + 1) with the play screen), restart (LoadLevel(cur)
// with the play screen, then hide), levels (release the level, level select), group
// (Util::JionQQ; hidden on GooglePlay and when the group's address is empty), rate
// (this title's store page; hidden when the channel's store page of the title is
// empty), support (a rewarded video; the reward shows a thanks toast and preloads
// the next video).
//
// Both rows of buttons (levels, restart, next; rate, support, group) stand centred, so
// after a loss, the last level or with a link button hidden the ones left do not lean
// to one side. Without a trick line the frame closes up under the outcome line.
//
// moreGameItem is the cross-promotion slot (a QuorGameItem in the template): this
// screen only shows or hides it (about 85 % of result screens, never on Game7723,
// CCZS, TapIO or GooglePlay); the item itself hides when it has nothing to show.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "ui/BasePanelUI.h"

namespace engine {

class TypeRegistry;
class Text;
}  // namespace engine

class ResultPanel : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  // Share of result screens without the promotion item: shown when a uniform
  // random number in [0, 1] exceeds this.
  static constexpr float kGameItemHideChance = 0.15f;
  // Space between neighbouring buttons of a row, canvas units.
  static constexpr float kRoundButtonGap = 90.f;
  static constexpr float kWideButtonGap = 30.f;

  engine::Ref<engine::Button> buttonNext;
  engine::Ref<engine::Button> buttonMain;
  engine::Ref<engine::Button> buttonRestart;
  engine::Ref<engine::Button> buttonQQ;
  engine::Ref<engine::Text> resultText;
  engine::Ref<engine::GameObject> moreGameItem;
  engine::Ref<engine::Transform> finalLevelRoot;
  engine::Ref<engine::Text> finalLevelTipText;
  engine::Ref<engine::Text> supportText;
  engine::Ref<engine::Text> rateUsText;
  engine::Ref<engine::Button> supportBtn;
  engine::Ref<engine::Button> rateUsBtn;
  engine::Ref<engine::Text> trickText;
  bool lastResult = false;  // run-time: the outcome last shown

  void Init() override;
  void BtnEvent() override;
  void ShowResult(bool result);
  void ShowGameItem();
  void UpdateText();
  // The outcome line and the captions again, for the result on screen.
  void OnLanguageChange() override;

  void OnNextClick();
  void OnRestartClick();
  void OnMainClick();
  void OnRateUsClick();
  void OnSupportClick();
  void OnQQClick();

 private:
  void UpdateTrickLine();
  bool showTrick_ = false;  // the outcome shown deserves a trick line
  void UpdateLinkButtons();
  void CentreButtonRows();
  void FitFrameToTrickLine();
  float appliedLift_ = 0.f;  // how far the buttons stand above their authored place
};
