// The result screen: unlocking, analytics, the next button and the closing note after
// the last level, the ignored second show, its buttons, and the trick line.
#include <gtest/gtest.h>

#include "core/LevelCatalogue.h"
#include "game/screens/ResultTipWorld.h"

namespace {

using resulttiptest::AnalyticsCalls;
using resulttiptest::ResultTipWorld;

class ResultPanelTest : public ::testing::Test {
 protected:
  // Has to stay the first member: ctrl and panel are references into it and are bound in order of
  // declaration.
  ResultTipWorld screens;
  GameCtrl& ctrl = *screens.world.ctrl;
  ResultPanel& panel = *screens.result;
};

// Sets curLevelId by hand in place of playing the level. Winning 54 still offers the next button;
// winning 55 raises the maximum to at least 56 but shows the note instead.
TEST_F(ResultPanelTest, WinsUnlockTheNextLevelOrShowTheClosingNoteAfterTheLast) {
  struct Row {
    int level;
    bool next;
    bool finalNote;
  };
  const Row rows[] = {{1, true, false}, {54, true, false}, {55, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE("won level " + std::to_string(row.level));
    // A show while the panel is open is ignored, so each row has to close the one before it.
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

// Level 3 is also the highest one open, so an unlock by mistake would raise the maximum to 4.
// Comparing the whole call list rules out any report besides the failure.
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

// The two calls differ in both level and result. If the second took effect, the maximum would rise
// to 6, the text would change and a finish would be reported. The recorder is made after the first
// call so that it sees only the second.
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

// The win has already unlocked level 2 when restart is pressed, yet level 1 is loaded again. The
// second win is then scored on that restarted level, and next moves on to 2.
TEST_F(ResultPanelTest, NextLoadsTheFollowingLevelAndRestartReplaysTheSameOne) {
  screens.world.Load(1);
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
  screens.world.Load(1);
  ctrl.GameOver(false, false);
  panel.buttonMain->Press();
  EXPECT_EQ(ctrl.curGameLevel.get(), nullptr);
  EXPECT_TRUE(ctrl.levelPanel->IsShow());
  EXPECT_FALSE(panel.IsShow());
}

// A countdown of 0 makes an interstitial due. It is set again for each button, as is the level, so
// every way out starts from the same state. The counter must hold still while the result shows and
// rise by exactly one on leaving.
TEST_F(ResultPanelTest, ADueInterstitialWaitsUntilThePlayerLeavesTheResult) {
  const struct {
    const char* leave;
    engine::Button* button;
  } rows[] = {{"next", panel.buttonNext.get()},
              {"restart", panel.buttonRestart.get()},
              {"levels", panel.buttonMain.get()}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.leave);
    screens.world.Load(2);
    ctrl.adShowCountDown = 0;
    const int before = screens.ads->interShows;
    ctrl.GameOver(true, false);
    ASSERT_TRUE(panel.IsShow());
    EXPECT_EQ(screens.ads->interShows, before) << "the result screen shows uncovered";
    row.button->Press();
    EXPECT_FALSE(panel.IsShow());
    EXPECT_EQ(screens.ads->interShows, before + 1);
  }
}

// The win comes first on purpose: the loss then has to hide a button that the previous show left
// visible.
TEST_F(ResultPanelTest, RateUsOnlyAfterAWin) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "win" : "loss");
    panel.Hide();
    ctrl.curLevelId = 3;
    panel.ShowResult(won);
    EXPECT_EQ(panel.rateUsBtn->gameObject()->activeSelf(), won);
  }
}

// The call list grows over both attempts. After the early close it holds one show and no load, so
// the preload comes with the granted reward and not with the end of the video.
TEST_F(ResultPanelTest, SupportRewardPreloadsTheNextVideoAndEarlyCloseDoesNothing) {
  ctrl.curLevelId = 2;
  panel.ShowResult(true);
  panel.supportBtn->Press();
  screens.ads->CloseEarly();
  EXPECT_EQ(screens.ads->calls, std::vector<std::string>{"ShowRewardVideo"});
  panel.supportBtn->Press();
  screens.ads->GrantReward();
  EXPECT_EQ(screens.ads->calls,
            (std::vector<std::string>{"ShowRewardVideo", "ShowRewardVideo", "LoadRewardVideo"}));
}

// The trick line reads the level's own key in the language shown.
class ResultPanelTrickLine : public ResultPanelTest {
 protected:
  // Replaces the whole dictionary with two lines, one for level 1 and one for level 2, which
  // leaves level 3 without any.
  void SetUp() override {
    localization = Localization::Instance();
    localization->curLanguageDic = {{LevelTrickKey("L_Guide"), "The door was only painted."},
                                    {LevelTrickKey("L_Paper"), "The poster hid it."}};
  }
  // The line on screen, or "hidden".
  std::string Shown() const {
    engine::Text* text = panel.trickText.get();
    return text->gameObject()->activeSelf() ? text->text : "hidden";
  }
  Localization* localization = nullptr;
};

// The last row replays the level just skipped, so a mark left behind by the skip would wrongly
// hide the line. Load has to close the panel between rows, or the next result would be ignored.
TEST_F(ResultPanelTrickLine, ShownAfterAWinByPlayOnly) {
  struct Row {
    const char* how;
    void (*end)(GameCtrl&);
    const char* shown;
  };
  const Row rows[] = {
      {"won by play", [](GameCtrl& c) { c.GameOver(true, false); }, "The door was only painted."},
      {"lost", [](GameCtrl& c) { c.GameOver(false, false); }, "hidden"},
      {"won by the hint's skip", [](GameCtrl& c) { c.SkipLevel(); }, "hidden"},
      {"won by play after a skipped attempt", [](GameCtrl& c) { c.GameOver(true, false); },
       "The door was only painted."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.how);
    screens.world.Load(1);
    ASSERT_FALSE(panel.IsShow());
    row.end(ctrl);
    ASSERT_TRUE(panel.IsShow());
    EXPECT_EQ(Shown(), row.shown);
  }
}

// The dictionary changes while the panel is open and no new result is shown, so OnLanguageChange
// has to read the current level's key again by itself.
TEST_F(ResultPanelTrickLine, FollowsTheLevelAndTheLanguage) {
  screens.world.Load(2);
  ctrl.GameOver(true, false);
  EXPECT_EQ(Shown(), "The poster hid it.");
  localization->curLanguageDic[LevelTrickKey("L_Paper")] = "El póster la tapaba.";
  panel.OnLanguageChange();
  EXPECT_EQ(Shown(), "El póster la tapaba.");
}

TEST_F(ResultPanelTrickLine, HiddenForALevelWithoutALine) {
  screens.world.Load(3);
  ctrl.GameOver(true, false);
  EXPECT_EQ(Shown(), "hidden") << "no key shown in its place";
}

}  // namespace
