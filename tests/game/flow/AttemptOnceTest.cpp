// An attempt is decided once: results after the first (also once the result screen has
// set the state back to Menu), a skip after a loss and a second result screen of the
// same attempt change nothing; the next load opens a new attempt.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/screens/ResultTipWorld.h"
#include "game/scripting/EventResult.h"

namespace {

using resulttiptest::ResultTipWorld;

class AttemptOnceTest : public ::testing::Test {
 protected:
  AttemptOnceTest() {
    ctrl.resultAnimationTime = 1.f;
    ctrl.gameOverCalled.Add([this](bool won) { results.push_back(won); });
  }

  // Level 2 (past the first level, so its result screen may bring an interstitial)
  // with a result event in its template.
  EventResult* LoadWithResultEvent() {
    screens.world.Load(2);
    return ctrl.curGameLevel->gameObject()->AddComponent<EventResult>();
  }

  ResultTipWorld screens;
  GameCtrl& ctrl = *screens.world.ctrl;
  std::vector<bool> results;
};

// The timer of a level fires behind the failure screen: the loss stands.
TEST_F(AttemptOnceTest, AWinAfterTheFailureScreenOpenedIsIgnored) {
  const std::function<void(EventResult&)> lateWins[] = {
      [](EventResult& event) { event.Result(true); },
      [this](EventResult&) { ctrl.GameOver(true, true); },
      [this](EventResult&) { ctrl.GameOver(true, false); },
  };
  for (const auto& lateWin : lateWins) {
    EventResult* event = LoadWithResultEvent();
    results.clear();
    event->Result(false);
    screens.world.Frames(35);
    ASSERT_TRUE(screens.result->IsShow());
    ASSERT_EQ(ctrl.gameState, EGameState::Menu);

    lateWin(*event);
    screens.world.Frames(45);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(ctrl.GameResult());
    EXPECT_EQ(ctrl.CurMaxLevelId(), 1) << "a loss unlocks nothing";
    EXPECT_EQ(screens.result->resultText->text, ResultTipWorld::Tr("failure"));
    EXPECT_EQ(ctrl.gameState, EGameState::Menu);
  }
}

TEST_F(AttemptOnceTest, ALossDuringTheWinHopIsIgnored) {
  EventResult* event = LoadWithResultEvent();
  event->Result(true);
  ctrl.GameOver(false, true);  // e.g. the unit falling out of the view meanwhile
  screens.world.Frames(45);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(ctrl.GameResult());
  EXPECT_EQ(ctrl.CurMaxLevelId(), 3);
}

TEST_F(AttemptOnceTest, ASkipAfterALossIsNoSecondResult) {
  LoadWithResultEvent()->Result(false);
  screens.tip->isGetTip = true;
  screens.tip->Show("hint");
  screens.tip->buttonSkip->Press();
  screens.world.Frames(45);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(ctrl.WonBySkip());
  EXPECT_EQ(ctrl.CurMaxLevelId(), 1);
  EXPECT_EQ(screens.result->resultText->text, ResultTipWorld::Tr("failure"));
}

TEST_F(AttemptOnceTest, TheResultScreenOfAnAttemptOpensOnceWithOneInterstitialCount) {
  SDKManagerV2* hub = SDKManagerV2::Instance();
  const int countBefore = ctrl.adShowCountDown;
  LoadWithResultEvent()->Result(false);
  const int showsBefore = hub->interAdShows;
  screens.world.Frames(35);
  const int countAfterFirst = ctrl.adShowCountDown;
  EXPECT_EQ(countAfterFirst, countBefore - 1) << "the result is counted once";
  ctrl.ShowResultPanel();
  ctrl.ShowResultPanel();
  EXPECT_EQ(ctrl.adShowCountDown, countAfterFirst);
  EXPECT_EQ(hub->interAdShows, showsBefore) << "no interstitial over a result screen";
}

TEST_F(AttemptOnceTest, TheNextLoadOpensANewAttempt) {
  LoadWithResultEvent()->Result(false);
  screens.world.Frames(35);
  screens.world.Load(2);  // the result screen's restart
  EXPECT_FALSE(ctrl.AttemptDecided());
  ctrl.curGameLevel->gameObject()->AddComponent<EventResult>()->Result(true);
  screens.world.Frames(45);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_EQ(ctrl.CurMaxLevelId(), 3);
  EXPECT_TRUE(screens.result->IsShow());
  EXPECT_EQ(screens.result->resultText->text, ResultTipWorld::Tr("success"));
}

}  // namespace
