// The tip screen: locked and unlocked views, the unlock only through the reward,
// the lock again on every level load, and the skip to a won result.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/widgets/Button.h"
#include "game/screens/ResultTipWorld.h"
#include "sdk/panels/ThanksUI.h"

namespace {

using resulttiptest::ResultTipWorld;

class TipPanelTest : public ::testing::Test {
 protected:
  void SetUp() override { screens.world.Load(1); }

  // Visible parts: ads button, skip button, lock, hint text.
  std::vector<bool> Parts() const {
    // The order is shared with kLocked and kUnlocked below, which are exact opposites: a part
    // shown in one view is hidden in the other.
    return {tip.btnAds->gameObject()->activeSelf(), tip.buttonSkip->gameObject()->activeSelf(),
            tip.lockObj->activeSelf(), tip.tipText->gameObject()->activeSelf()};
  }
  const std::vector<bool> kLocked{true, false, true, false};
  const std::vector<bool> kUnlocked{false, true, false, true};

  // Must stay declared ahead of ctrl and tip: members are initialised in declaration order, and
  // both references are bound through it.
  ResultTipWorld screens;
  GameCtrl& ctrl = *screens.world.ctrl;
  TipPanel& tip = *screens.tip;
};

TEST_F(TipPanelTest, LockedUntilTheRewardArrivesThenOpensUnlocked) {
  tip.Show("Drag the poster.");
  EXPECT_TRUE(tip.IsShow());
  EXPECT_EQ(Parts(), kLocked);
  EXPECT_EQ(tip.tipText->text, "Drag the poster.") << "kept at hand while locked";
  EXPECT_EQ(tip.titleText->text, ResultTipWorld::Tr("tip_title"));
  EXPECT_EQ(tip.adsText->text, ResultTipWorld::Tr("button_ads"));

  // The press leaves a callback with the fake, and the early close drops it unrun, so the panel
  // must still be locked and able to ask again.
  tip.btnAds->Press();
  screens.ads->CloseEarly();
  EXPECT_FALSE(tip.isGetTip) << "an early close gives no reward";
  EXPECT_EQ(Parts(), kLocked);

  tip.btnAds->Press();
  screens.ads->GrantReward();
  EXPECT_TRUE(tip.isGetTip);
  EXPECT_EQ(Parts(), kUnlocked);
  EXPECT_EQ(tip.tipText->text, "Drag the poster.");
  EXPECT_EQ(screens.ads->calls.back(), "LoadRewardVideo") << "the next video is preloaded";

  tip.btnClose->Press();
  EXPECT_FALSE(tip.IsShow());
  // Taken after the unlock and its preload, so any advertising call made by the second opening
  // would raise the number.
  const auto shows = screens.ads->calls.size();
  tip.Show("Drag the poster.");
  EXPECT_EQ(Parts(), kUnlocked) << "a second open in the same attempt needs no video";
  EXPECT_EQ(screens.ads->calls.size(), shows);
}

TEST_F(TipPanelTest, EveryLevelLoadLocksTheHintAgain) {
  // Set directly to skip the video; the reset of the level alone has to bring the lock back.
  tip.isGetTip = true;
  ctrl.ResetCurLevel();
  tip.Show("hint");
  EXPECT_EQ(Parts(), kLocked);
}

TEST_F(TipPanelTest, SkipHidesAndCountsTheLevelAsWon) {
  tip.isGetTip = true;
  tip.Show("hint");
  tip.buttonSkip->Press();
  EXPECT_FALSE(tip.IsShow());
  EXPECT_TRUE(ctrl.GameResult());
  EXPECT_TRUE(ctrl.resultPanel->IsShow()) << "the result screen opens at once";
  // Level 1 was loaded in SetUp, so counting it as won moves the highest open level to 2.
  EXPECT_EQ(ctrl.CurMaxLevelId(), 2);
}

TEST_F(TipPanelTest, SkipOnTheLastLevelLeadsToTheClosingNote) {
  // Only the id is changed, and the scene still holds level 1; the result screen is expected to
  // pick its last-level view by this id.
  ctrl.curLevelId = 55;
  tip.isGetTip = true;
  tip.Show("hint");
  tip.buttonSkip->Press();
  EXPECT_TRUE(screens.result->finalLevelRoot->gameObject()->activeSelf());
  EXPECT_FALSE(screens.result->buttonNext->gameObject()->activeSelf());
}

// When no ad can be had the video button offers the thanks letter, whose reward
// unlocks the hint; otherwise it asks for a video.
struct NoDeadEndCase {
  bool networkOn;
  int failedLoadsInRow;
  bool letter;
};

// Found by GoogleTest through the argument's namespace, so a failing case is printed in words
// instead of raw bytes.
void PrintTo(const NoDeadEndCase& c, std::ostream* os) {
  *os << (c.networkOn ? "network on" : "no network") << ", " << c.failedLoadsInRow
      << " failed loads";
}

// Uses WithParamInterface because TipPanelTest already derives from Test; TestWithParam would
// bring in that base a second time.
class TipPanelNoDeadEnd : public TipPanelTest,
                          public ::testing::WithParamInterface<NoDeadEndCase> {};

TEST_P(TipPanelNoDeadEnd, LetterOnlyWhenNoAdCanBeHad) {
  const NoDeadEndCase& c = GetParam();
  engine::Resources::SetRoot(TRICKPATH_ASSETS);  // the letter's template
  SDKManagerV2* hub = SDKManagerV2::Instance();
  // Set after the fixture has started the hub with the network on, so each case changes what the
  // panel finds at the press, not how the hub started.
  hub->Admob = c.networkOn;
  screens.ads->failedLoadsInRow = c.failedLoadsInRow;
  tip.Show("hint");
  tip.btnAds->Press();
  ThanksUI* letter = engine::SceneManager::Current().FindObjectOfType<ThanksUI>(true);
  // A letter that was never created counts as not shown, the same as a hidden one.
  const bool letterShown = letter && letter->IsShow();
  EXPECT_EQ(letterShown, c.letter);
  // The two offers exclude each other: with the letter, the last advertising call must not be a
  // video request (there may be no calls at all), and without it the last call must be one.
  EXPECT_EQ(screens.ads->calls.empty() || screens.ads->calls.back() != "ShowRewardVideo", c.letter);
  if (!c.letter) return;
  EXPECT_EQ(hub->curShowAdCount, 0);
  letter->GetReward();
  EXPECT_TRUE(tip.isGetTip) << "the letter's reward unlocks the hint";
  EXPECT_EQ(hub->curShowAdCount, 0) << "outside the letter's count";
}

// The change lies between one and two failed loads: with the network on, 1 still asks for a video
// and 2 already brings the letter. Without a network the letter comes even at 0.
INSTANTIATE_TEST_SUITE_P(TipPanel, TipPanelNoDeadEnd,
                         ::testing::Values(NoDeadEndCase{true, 0, false},
                                           NoDeadEndCase{true, 1, false},
                                           NoDeadEndCase{true, 2, true},
                                           NoDeadEndCase{true, 3, true},
                                           NoDeadEndCase{false, 0, true}));

}  // namespace
