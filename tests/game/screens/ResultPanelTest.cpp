// The result screen: unlocking, analytics, the next button and the closing note after
// the last level, the ignored second show, and its buttons.
#include <gtest/gtest.h>

#include "game/screens/ResultTipWorld.h"

namespace {

using resulttiptest::AnalyticsCalls;
using resulttiptest::ResultTipWorld;

class ResultPanelTest : public ::testing::Test {
 protected:
  ResultTipWorld s;
  GameCtrl& ctrl = *s.world.ctrl;
  ResultPanel& panel = *s.result;
};

TEST_F(ResultPanelTest, WinsUnlockTheNextLevelOrShowTheClosingNoteAfterTheLast) {
  struct Row {
    int level;
    bool next;
    bool finalNote;
  };
  const Row rows[] = {{1, true, false}, {54, true, false}, {55, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE("won level " + std::to_string(row.level));
    panel.Hide();
    ctrl.curLevelId = row.level;
    AnalyticsCalls analytics;
    panel.ShowResult(true);
    EXPECT_TRUE(panel.IsShow());
    EXPECT_GE(ctrl.CurMaxLevelId(), row.level + 1);
    EXPECT_EQ(panel.buttonNext->gameObject()->activeSelf(), row.next);
    EXPECT_EQ(panel.finalLevelRoot->gameObject()->activeSelf(), row.finalNote);
    if (row.finalNote) {
      EXPECT_FALSE(panel.moreGameItem->activeSelf()) << "no promotion after the last level";
    }
    EXPECT_EQ(panel.resultText->text, ResultTipWorld::Tr("success"));
    EXPECT_EQ(panel.finalLevelTipText->text, ResultTipWorld::Tr("finalLevel_Tip"));
    EXPECT_EQ(analytics.Count("FinishLevel:" + std::to_string(row.level)), 1);
    EXPECT_EQ(analytics.Count("FailLevel:" + std::to_string(row.level)), 0);
  }
}

TEST_F(ResultPanelTest, LossKeepsProgressAndReportsFailure) {
  ctrl.SetMaxLevel(3, true);
  ctrl.curLevelId = 3;
  AnalyticsCalls analytics;
  panel.ShowResult(false);
  EXPECT_TRUE(panel.IsShow());
  EXPECT_EQ(ctrl.CurMaxLevelId(), 3);
  EXPECT_FALSE(panel.buttonNext->gameObject()->activeSelf());
  EXPECT_FALSE(panel.finalLevelRoot->gameObject()->activeSelf());
  EXPECT_EQ(panel.resultText->text, ResultTipWorld::Tr("failure"));
  EXPECT_EQ(analytics.calls, std::vector<std::string>{"FailLevel:3"});
}

TEST_F(ResultPanelTest, SecondShowWhileOpenChangesNothing) {
  ctrl.curLevelId = 4;
  panel.ShowResult(false);
  AnalyticsCalls analytics;
  ctrl.curLevelId = 5;
  panel.ShowResult(true);
  EXPECT_TRUE(analytics.calls.empty()) << "no second report";
  EXPECT_FALSE(panel.lastResult);
  EXPECT_EQ(ctrl.CurMaxLevelId(), 1) << "no unlock from the ignored show";
  EXPECT_EQ(panel.resultText->text, ResultTipWorld::Tr("failure"));
}

TEST_F(ResultPanelTest, NextLoadsTheFollowingLevelAndRestartReplaysTheSameOne) {
  s.world.Load(1);
  ctrl.GameOver(true, false);
  ASSERT_TRUE(panel.IsShow());
  panel.buttonRestart->Press();
  EXPECT_EQ(ctrl.CurLevelId(), 1) << "restart after a win replays the level";
  EXPECT_FALSE(panel.IsShow());
  EXPECT_TRUE(ctrl.playPanel->IsShow());
  EXPECT_EQ(ctrl.gameState, EGameState::Game);

  ctrl.GameOver(true, false);
  panel.buttonNext->Press();
  EXPECT_EQ(ctrl.CurLevelId(), 2);
  EXPECT_FALSE(panel.IsShow());
  EXPECT_TRUE(ctrl.playPanel->IsShow());
}

TEST_F(ResultPanelTest, LevelsButtonReleasesTheLevelForTheLevelSelect) {
  s.world.Load(1);
  ctrl.GameOver(false, false);
  panel.buttonMain->Press();
  EXPECT_EQ(ctrl.curGameLevel.get(), nullptr);
  EXPECT_TRUE(ctrl.levelPanel->IsShow());
  EXPECT_FALSE(panel.IsShow());
}

TEST_F(ResultPanelTest, SupportRewardPreloadsTheNextVideoAndEarlyCloseDoesNothing) {
  ctrl.curLevelId = 2;
  panel.ShowResult(true);
  panel.supportBtn->Press();
  s.ads->CloseEarly();
  EXPECT_EQ(s.ads->calls, std::vector<std::string>{"ShowRewardVideo"});
  panel.supportBtn->Press();
  s.ads->GrantReward();
  EXPECT_EQ(s.ads->calls, (std::vector<std::string>{"ShowRewardVideo", "ShowRewardVideo", "LoadRewardVideo"}));
}

}  // namespace
