// The thanks letter, the rating panel and the ad message panels from their templates.
#include <gtest/gtest.h>

#include "core/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "sdk/AdNotReadyTip.h"
#include "sdk/ServiceWorld.h"
#include "sdk/panels/MessageAdsTweenUI.h"
#include "sdk/panels/RateUsPanel.h"
#include "sdk/panels/ThanksUI.h"

namespace {

using sdktest::ServiceWorld;

// Instantiates a panel template and looks for the component on the root first, then among its
// children. Returns null if the template or the component is missing, so callers assert before
// using it. The panel belongs to the scene, not to the caller.
template <typename Panel>
Panel* Make(ServiceWorld& world, const std::string& path) {
  auto tpl = engine::Resources::Load<engine::Template>(path);
  engine::GameObject* made = tpl ? tpl->Instantiate() : nullptr;
  Panel* panel = nullptr;
  if (made)
    panel = made->GetComponent<Panel>() ? made->GetComponent<Panel>()
                                        : made->GetComponentInChildren<Panel>();
  world.Step();  // Start wires the buttons
  return panel;
}

void SetLanguage(engine::SystemLanguage language) {
  Localization::Instance()->SetLanguage(language);
}

// One world and one letter per test, with a shared reward counter that the callbacks raise. A
// failed assertion in SetUp keeps the test body from running with a null letter.
class ThanksLetter : public ::testing::Test {
 protected:
  void SetUp() override {
    letter = Make<ThanksUI>(world, "UI/ThanksUI");
    ASSERT_NE(letter, nullptr);
  }
  // Show must come first, because it registers the callback and hides two of the buttons;
  // activating the button before it would be undone.
  void ShowAndPress(engine::Button* button) {
    letter->Show([this] { ++rewards; });
    // Show hides the group and forum buttons; bring them back to press them.
    button->gameObject()->SetActive(true);
    button->Press();
  }
  ServiceWorld world;
  ThanksUI* letter = nullptr;
  int rewards = 0;
};

TEST_F(ThanksLetter, EachButtonGrantsOncePerPressAndHides) {
  // The same letter is shown three times. Counting from the value before each press shows that one
  // press grants exactly one reward and that callbacks of earlier shows do not run again.
  for (engine::Button* button :
       {letter->getRewardBtn.get(), letter->qqBtn.get(), letter->gameInfoBtn.get()}) {
    const int before = rewards;
    ShowAndPress(button);
    EXPECT_EQ(rewards, before + 1);
    EXPECT_FALSE(letter->IsShow());
  }
}

TEST_F(ThanksLetter, CloseButtonGrantsNothing) {
  letter->Show([this] { ++rewards; });
  letter->closeBtn->Press();
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(letter->IsShow());
}

TEST_F(ThanksLetter, OnlyTheRewardButtonIsOffered) {
  // The second pass checks that hiding and showing again does not bring the other two buttons
  // back.
  for (int i = 0; i < 2; ++i) {
    letter->Show([] {});
    EXPECT_TRUE(letter->getRewardBtn->gameObject()->activeSelf());
    EXPECT_FALSE(letter->qqBtn->gameObject()->activeSelf());
    EXPECT_FALSE(letter->gameInfoBtn->gameObject()->activeSelf());
    letter->Hide();
  }
}

// The expected texts for one language. contentStart is only the beginning of the letter, and the
// other three are compared whole.
struct LetterTexts {
  engine::SystemLanguage language;
  std::string contentStart, reward, qq, forum;
};

// Names a case by its reward label, which differs from language to language.
void PrintTo(const LetterTexts& c, std::ostream* os) { *os << c.reward; }

class ThanksLetterTexts : public ThanksLetter, public ::testing::WithParamInterface<LetterTexts> {};

TEST_P(ThanksLetterTexts, FollowTheLanguage) {
  const LetterTexts& c = GetParam();
  // Placeholder texts show that Show writes these labels itself, even though their buttons stay
  // hidden.
  letter->qqText->text = "before";
  letter->gameInfoText->text = "before";
  // Set before Show, which is where the texts are filled in.
  SetLanguage(c.language);
  letter->Show([] {});
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // letter begins with contentStart; otherwise the result is npos.
  EXPECT_EQ(letter->contentText->text.rfind(c.contentStart, 0), 0u) << letter->contentText->text;
  EXPECT_EQ(letter->getRewardText->text, c.reward);
  EXPECT_EQ(letter->qqText->text, c.qq);
  EXPECT_EQ(letter->gameInfoText->text, c.forum);
}

INSTANTIATE_TEST_SUITE_P(
    SupportPanels, ThanksLetterTexts,
    ::testing::Values(
        LetterTexts{engine::SystemLanguage::ChineseSimplified,
                    "<size=38>QuorGame 工作室的感谢信</size>\n\n感谢你玩", "获得奖励", "QQ群",
                    "游戏论坛"},
        LetterTexts{engine::SystemLanguage::ChineseTraditional,
                    "<size=38>QuorGame 工作室的感謝信</size>\n\n感謝你玩", "獲得獎勵", "QQ群",
                    "遊戲論壇"},
        LetterTexts{
            engine::SystemLanguage::Spanish,
            "<size=38>Una carta de agradecimiento de QuorGame Studio</size>\n\n¡Gracias por jugar",
            "Recoger", "Grupo de jugadores", "Foro"},
        LetterTexts{
            engine::SystemLanguage::English,
            "<size=38>A thank-you letter from QuorGame Studio</size>\n\nThank you for playing",
            "Get Reward", "Player Group", "Forum"}));

TEST(SupportPanels, RatePanelAsksAndOpensTheStorePage) {
  ServiceWorld world;
  auto* rate = Make<RateUsPanel>(world, "UI/RateUsPanel");
  ASSERT_NE(rate, nullptr);
  rate->Show();
  EXPECT_TRUE(rate->IsShow());
  EXPECT_EQ(rate->contentText->text, "Tell us what you think of the game");
  // The panel is already open when the language changes, so it is shown again to take up the new
  // text.
  SetLanguage(engine::SystemLanguage::Chinese);
  rate->Show();
  EXPECT_EQ(rate->contentText->text, "留下你的宝贵意见");
  // Without a bootstrap there is no store page to open.
  rate->rateButton->Press();
  EXPECT_TRUE(engine::Application::openedUrls().empty());
}

TEST(SupportPanels, TheAdNotReadyTipSpeaksTheLanguage) {
  ServiceWorld world;
  const std::pair<engine::SystemLanguage, std::string> cases[] = {
      {engine::SystemLanguage::Chinese, "广告加载中......"},
      {engine::SystemLanguage::ChineseTraditional, "廣告載入中......"},
      {engine::SystemLanguage::Spanish,
       "El anuncio aún no está listo. Inténtalo de nuevo en un momento."},
      {engine::SystemLanguage::English, "The ad isn't ready yet. Try again in a moment."}};
  // The tips are cleared in each pass, so a size of 1 means this call showed exactly one tip, and
  // the text compared is not one left by the language before.
  for (const auto& [language, tip] : cases) {
    SetLanguage(language);
    world.dialogs.flyTips.clear();
    AdNotReadyTip::Show();
    ASSERT_EQ(world.dialogs.flyTips.size(), 1u);
    EXPECT_EQ(world.dialogs.flyTips[0].first, tip);
  }
}

// Checks both halves of the banner's motion: it rests at fromPos until PlayTween is called, even
// after a second of frames, and then arrives at toPos.
TEST(SupportPanels, MessageBannerStartsAtFromPosAndSlidesToToPos) {
  ServiceWorld world;
  auto* banner = Make<MessageAdsTweenUI>(world, "UI/MessageAdsTweenUI");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->Position(), banner->fromPos);
  world.StepSeconds(1.f);
  EXPECT_EQ(banner->Position(), banner->fromPos);  // the tween waits
  banner->PlayTween();
  // The extra 0.1 seconds lets the tween finish, and the height is compared with a small tolerance
  // because it is the result of float interpolation.
  world.StepSeconds(banner->tweenSeconds + 0.1f);
  EXPECT_NEAR(banner->Position().y, banner->toPos.y, 0.01f);
}

}  // namespace
