#pragma once
// The thanks letter that stands in for every few rewarded videos: it grants the
// reward without an advertisement. Each of its three buttons grants the reward
// (rewardCB) once per press and hides the letter; its close button (closeBtn, from
// the base) grants nothing. Only the reward button is ever offered: Show hides the
// group and forum buttons. Texts follow the current language. Shown for a reward it
// stands in for an ad and holds the app-covered pause until it is hidden.
#include "engine/object/Ref.h"
#include "sdk/RewardVideoCallBack.h"
#include "ui/BasePanelUI.h"

namespace engine {

class TypeRegistry;
class Button;
class Text;
}  // namespace engine

class ThanksUI : public BasePanelUI {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Text> contentText;
  engine::Ref<engine::Text> getRewardText;
  engine::Ref<engine::Text> qqText;
  engine::Ref<engine::Text> gameInfoText;
  engine::Ref<engine::Button> getRewardBtn;
  engine::Ref<engine::Button> qqBtn;
  engine::Ref<engine::Button> gameInfoBtn;
  RewardVideoCallBack rewardCB;  // run-time

  void BtnEvent() override;
  // Shows the letter and keeps the callback for the reward.
  void Show(RewardVideoCallBack rewardCallBack) override;
  void OnLanguageChange() override { SetTexts(); }
  using BasePanelUI::Show;
  void Hide() override;
  void OnDestroy() override;
  // Grants the reward: runs rewardCB.
  void GetReward();
  // The group action: opens the player group of the title Dorvin (settings url
  // "qqGroup.Dorvin"); nothing for any other title.
  void QQBtnPress();

 private:
  void SetTexts();
  void HideExtraButtons();
};
