/*
 * Shows a thank-you letter that grants the reward of an ad without the ad being watched. Show
 * pauses the game, stores the reward callback, hides the two extra buttons and fills in the texts
 * for the current language. Each button listener first grants the reward through GetReward, then
 * does its own extra step if it has one, and finally calls Hide, which lifts the pause. The pause
 * is held under this object's pointer, so each hold needs a release from the same letter.
 */
#include "sdk/ThanksUI.h"

#include "engine/reflect/TypeRegistry.h"
#include "studio/Bootstrap.h"
#include "studio/StudioUrls.h"
#include "core/Localization.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/object/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace {

using engine::SystemLanguage;

constexpr const char* kContentChinese =
    "<size=38>QuorGame 工作室的感谢信</size>\n\n感谢您玩我们工作室的游戏！\n为了给您带来更好的游戏体验，本次<color=red>"
    "广告无需观看</color>，关闭本感谢信后，可以<color=red>直接获得</color>相应奖励！这样的感谢信在后续的游戏中还会收到"
    "很多次。\n如果您觉得游戏还不错，希望可以给我们一个好评，不要吝啬您的赞美之词，非常感谢！\n如有不足之处，希望可以批评"
    "指正，多提宝贵意见，我们一定会努力改正！\n欢迎大家来游戏论坛或者QQ群畅所欲言~";
constexpr const char* kContentSpanish =
    "<size=38>QuorGameStudio le expresa su agradecimiento</size>\n\n¡Gracias por jugar nuestro juego! En esta "
    "ocasión, no es necesario ver el anuncio; puedes recibir tu recompensa directamente.";
constexpr const char* kContentEnglish =
    "<size=38>Thank you from QuorGameStudio</size>\n\nThank you for playing our game. You don't need to watch this "
    "AD to receive rewards directly\nIf you like our game, I hope you can give it a positive review";
// A key that StudioUrls::Open receives, not an address itself.
constexpr const char* kDorvinGroupUrl = "qqGroup.Dorvin";

// A label reference that resolves to nothing is skipped, so a panel layout without that label
// still works.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->text = value;
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

}  // namespace

void ThanksUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  // The listeners capture a reference instead of a raw pointer and test it on each click, because
  // a button's listener may outlive the letter.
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

// The new callback replaces the one from an earlier showing, so the letter holds a single pending
// reward. An empty callback is accepted; GetReward then does nothing.
void ThanksUI::Show(RewardVideoCallBack rewardCallBack) {
  BasePanelUI::Show();
  // Standing in for a full-screen ad, the letter pauses the game as the ad would.
  engine::Time::HoldPause(this);
  rewardCB = std::move(rewardCallBack);
  HideExtraButtons();
  SetTexts();
}

void ThanksUI::Hide() {
  // The hold is released before the base class hides the panel, so closing the letter resumes the
  // game.
  engine::Time::ReleasePause(this);
  BasePanelUI::Hide();
}

// Covers a letter destroyed while still open, for example with its scene: Hide never ran, and the
// game would otherwise stay paused.
void ThanksUI::OnDestroy() { engine::Time::ReleasePause(this); }

void ThanksUI::GetReward() {
  if (rewardCB) {
    RewardVideoCallBack callBack = rewardCB;  // the callback may show the letter again
    callBack();
  }
}

void ThanksUI::QQBtnPress() {
  Bootstrap* main = Bootstrap::Current();
  // For other titles only this step is skipped; the button's listener still grants the reward and
  // closes the letter.
  if (!main || main->Title() != EGameType::Dorvin) return;
  StudioUrls::Open(kDorvinGroupUrl);
}

void ThanksUI::SetTexts() {
  Localization* localization = Localization::Instance();
  // Without a Localization instance the letter falls back to English. The final else also gives
  // the English text to languages that are neither Chinese nor Spanish.
  SystemLanguage language = localization ? localization->curLanguage : SystemLanguage::English;
  engine::Log::Info("cur l{}", Localization::GetLanguageStoredName(language));
  if (engine::IsChinese(language)) {
    SetText(contentText, kContentChinese);
    SetText(getRewardText, "获得奖励");
    SetText(qqText, "QQ群");
    SetText(gameInfoText, "游戏论坛");
  } else if (language == SystemLanguage::Spanish) {
    // The labels of the two extra buttons keep their previous text here, which is not seen because
    // both buttons are hidden below.
    SetText(contentText, kContentSpanish);
    SetText(getRewardText, "Recoger");
  } else {
    SetText(contentText, kContentEnglish);
    SetText(getRewardText, "Get Reward");
    SetText(qqText, "QQ");
    SetText(gameInfoText, "Forum");
  }
  HideExtraButtons();
}

// Deactivates the whole game object of each button, so it can be neither seen nor clicked.
void ThanksUI::HideExtraButtons() {
  ShowButton(qqBtn, false);
  ShowButton(gameInfoBtn, false);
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
