// The screens' view of the flow: the scene's controller answers, and a load that
// switches in the play screen holds the controller weakly and runs its follow-up.
#include <gtest/gtest.h>

#include "game/flow/InterstitialPacing.h"
#include "game/screens/GameFlow.h"
#include "tests/game/flow/FlowWorld.h"

namespace flowtest {
namespace {

TEST(GameFlow, IsTheControllerOfTheScene) {
  FlowWorld world;
  EXPECT_EQ(GameFlow::Current(), static_cast<GameFlow*>(world.ctrl));
}

TEST(GameFlow, LoadAndPlayRunsTheFollowUpAfterThePlayScreenIsIn) {
  FlowWorld world;
  bool playShownFirst = false;
  GameFlow::Current()->LoadLevelAndPlayThen(
      2, [&] { playShownFirst = world.ctrl->playPanel->IsShow(); });
  EXPECT_TRUE(playShownFirst);
  EXPECT_EQ(world.ctrl->CurLevelId(), 2);
  EXPECT_EQ(world.ctrl->gameState, EGameState::Game);
}

TEST(InterstitialPacing, OneInEveryThreeResultsNeverAfterLevelOne) {
  struct Row {
    int level;
    bool due;
    int countAfter;
  };
  const Row rows[] = {{1, false, 1}, {1, false, 0}, {1, false, -1}, {2, true, 2},
                      {3, false, 1}, {4, false, 0}, {5, true, 2}};
  int countDown = InterstitialPacing::kResultsBetween;
  for (const Row& row : rows) {
    SCOPED_TRACE("result of level " + std::to_string(row.level));
    EXPECT_EQ(InterstitialPacing::CountResult(row.level, countDown), row.due);
    EXPECT_EQ(countDown, row.countAfter);
  }
}

}  // namespace
}  // namespace flowtest
