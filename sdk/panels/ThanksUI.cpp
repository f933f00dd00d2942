/*
 * Runs a letter that pays out a reward callback in place of an ad. Show pauses the game, stores
 * the callback and fills in the texts; a button press then runs the callback and hides the letter,
 * which lets the game go on. The pause is held under this object's address, so Show, Hide and
 * OnDestroy must all pass the same pointer.
 */
#include "sdk/panels/ThanksUI.h"

#include "core/GameText.h"
#include "core/Localization.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "studio/Bootstrap.h"
#include "studio/StudioUrls.h"

namespace {

using engine::SystemLanguage;

constexpr const char* kDorvinGroupUrl = "qqGroup.Dorvin";

// A reference that yields null is skipped, so a text missing from the layout does no harm.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->text = value;
}

void SetActive(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

}  // namespace

void ThanksUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  // The listeners hold a Ref instead of the raw pointer and check it on each press, so a press
  // does nothing once the letter no longer resolves.
  engine::Ref<ThanksUI> self(this);
  if (engine::Button* b = getRewardBtn.get()) {
    b->onClick.AddListener([self] {
      if (ThanksUI* letter = self.get()) {
        letter->GetReward();
        letter->Hide();
      }
    });
  }
  if (engine::Button* b = qqBtn.get()) {
    b->onClick.AddListener([self] {
      if (ThanksUI* letter = self.get()) {
        letter->GetReward();
        letter->QQBtnPress();
        letter->Hide();
      }
    });
  }
  if (engine::Button* b = gameInfoBtn.get()) {
    b->onClick.AddListener([self] {
      if (ThanksUI* letter = self.get()) {
        letter->GetReward();
        if (Bootstrap* main = Bootstrap::Current()) main->OpenCurGameOnMarket(false);
        letter->Hide();
      }
    });
  }
}

// The callback is replaced on each call, so a later press pays out for the latest request.
void ThanksUI::Show(RewardVideoCallBack rewardCallBack) {
  BasePanelUI::Show();
  // Standing in for a full-screen ad, the letter pauses the game as the ad would.
  engine::Time::HoldPause(this);
  rewardCB = std::move(rewardCallBack);
  HideExtraButtons();
  SetTexts();
}

void ThanksUI::Hide() {
  engine::Time::ReleasePause(this);
  BasePanelUI::Hide();
}

// Covers a letter destroyed while still shown, which would otherwise leave the game paused.
void ThanksUI::OnDestroy() { engine::Time::ReleasePause(this); }

// An empty callback is allowed and grants nothing. The local copy keeps the running function alive
// if a nested Show assigns rewardCB.
void ThanksUI::GetReward() {
  if (rewardCB) {
    RewardVideoCallBack callBack = rewardCB;  // the callback may show the letter again
    callBack();
  }
}

void ThanksUI::QQBtnPress() {
  Bootstrap* main = Bootstrap::Current();
  if (!main || main->Title() != EGameType::Dorvin) return;
  StudioUrls::Open(kDorvinGroupUrl);
}

// Also runs on a language change, so it must not touch the pause or the callback. Without a
// Localization, English is used for the log line.
void ThanksUI::SetTexts() {
  Localization* localization = Localization::Instance();
  SystemLanguage language = localization ? localization->curLanguage : SystemLanguage::English;
  engine::Log::Info("cur l{}", Localization::GetLanguageStoredName(language));
  SetText(contentText, GameText::Get("thanks_letter"));
  SetText(getRewardText, GameText::Get("thanks_get_reward"));
  SetText(qqText, GameText::Get("thanks_qq"));
  SetText(gameInfoText, GameText::Get("thanks_forum"));
  HideExtraButtons();
}

void ThanksUI::HideExtraButtons() {
  SetActive(qqBtn, false);
  SetActive(gameInfoBtn, false);
}

void ThanksUI::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<ThanksUI, BasePanelUI>("ThanksUI")
      .Field("contentText", &ThanksUI::contentText)
      .Field("getRewardText", &ThanksUI::getRewardText)
      .Field("qqText", &ThanksUI::qqText)
      .Field("gameInfoText", &ThanksUI::gameInfoText)
      .Field("getRewardBtn", &ThanksUI::getRewardBtn)
      .Field("qqBtn", &ThanksUI::qqBtn)
      .Field("gameInfoBtn", &ThanksUI::gameInfoBtn)
      .Method("GetReward", &ThanksUI::GetReward)
      .Method("QQBtnPress", &ThanksUI::QQBtnPress);
}
