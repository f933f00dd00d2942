// The start screen on the real scene: the play caption by progress and the play
// button's two paths (level select for a fresh or finished game, else straight in).
#include <gtest/gtest.h>

#include "engine/widgets/Text.h"
#include "tests/game/screens/MenuScreensWorld.h"

namespace menutest {
namespace {

// Levels past 10 may not be authored yet: the load path is checked where one is.
struct CaptionCase {
  int progress;
  const char* caption;
  // False where Play opens the level select: at progress 1, a fresh game, and at 56, one past the
  // last level, 55.
  bool playLoadsLevel;
  // Read only together with playLoadsLevel, so its value in the rows for 1 and 56 changes nothing.
  bool levelAuthored;
};

class StartPanelCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(StartPanelCaption, CaptionAndPlayPath) {
  const CaptionCase c = GetParam();
  MenuWorld world(c.progress);
  ASSERT_TRUE(world.loaded);
  StartPanel* start = world.start();
  ASSERT_TRUE(start->IsShow());
  EXPECT_EQ(start->buttonStartText->text, c.caption);
  EXPECT_EQ(start->gameTitle->text, "Trick Path") << "titles are set one frame after wiring";
  EXPECT_EQ(start->buttonLevelText->text, "Levels");

  world.Click(start->button_start);
  // Three outcomes: progress 12 only proves that the level select stays shut, 7 proves that level
  // 7 is loaded and in play, and 1 and 56 prove that the level select opens with the current level
  // id still 0.
  if (c.playLoadsLevel && !c.levelAuthored) {
    EXPECT_FALSE(world.levels()->IsShow()) << "a returning player goes straight to the level";
  } else if (c.playLoadsLevel) {
    EXPECT_EQ(world.ctrl()->CurLevelId(), c.progress);
    EXPECT_TRUE(world.ctrl()->playPanel->IsShow());
    EXPECT_EQ(world.ctrl()->gameState, EGameState::Game);
  } else {
    EXPECT_EQ(world.ctrl()->CurLevelId(), 0) << "no level is loaded";
    EXPECT_TRUE(world.levels()->IsShow());
  }
  // Skipped for progress 12 alone, where closing the start screen may hang on a level that cannot
  // be loaded.
  if (c.levelAuthored || !c.playLoadsLevel) {
    EXPECT_FALSE(start->IsShow());
  }
  // At progress 1 the level button is left unchecked, whichever way it stands.
  if (c.progress > 1) {
    EXPECT_TRUE(MenuWorld::Active(start->buttonLevel));
  }
}

INSTANTIATE_TEST_SUITE_P(Progress, StartPanelCaption,
                         ::testing::Values(CaptionCase{1, "Play", false, true},
                                           CaptionCase{7, "Level 7", true, true},
                                           CaptionCase{12, "Level 12", true, false},
                                           CaptionCase{56, "Play", false, true}));

TEST(StartPanelScreens, InfoAndLevelButtonsOpenTheirScreensAndTheCaptionRefreshesOnShow) {
  MenuWorld world(3);
  ASSERT_TRUE(world.loaded);
  world.Click(world.start()->button_info);
  EXPECT_TRUE(world.info()->IsShow());
  // A count of exactly one also shows that a single click is not handled twice.
  EXPECT_EQ(world.log.Count("button info press"), 1);
  world.info()->Hide();
  world.Click(world.start()->buttonLevel);
  EXPECT_TRUE(world.levels()->IsShow());
  EXPECT_FALSE(world.start()->IsShow());
  // Progress goes from 3 to 4 while the start screen is hidden, so the caption "Level 4" below
  // can't be left over from the first show.
  world.ctrl()->SetMaxLevel(4, true);
  world.Click(world.levels()->buttonMain);
  EXPECT_TRUE(world.start()->IsShow());
  EXPECT_EQ(world.start()->buttonStartText->text, "Level 4");
}

TEST(UIAnimationStates, EachStateStandsAndDrivesTheAnimator) {
  MenuWorld world;
  ASSERT_TRUE(world.loaded);
  UIAnimation* character = world.ctrl()->uiAnimation.get();
  ASSERT_TRUE(character && character->Ani() && character->idlePos && character->downPos);
  struct Case {
    EUIAnimationState state;
    bool atDown;
    float attack;
    bool moving, jumping;
  };
  // One character passes through all four states, so each must also undo the one before: Down
  // leaves AttackID at 1 and Move expects 0, Move sets Moving and Jump expects it cleared, and
  // Idle expects everything off.
  for (Case c : {Case{EUIAnimationState::Down, true, 1.f, false, false},
                 Case{EUIAnimationState::Move, false, 0.f, true, false},
                 Case{EUIAnimationState::Jump, false, 0.f, false, true},
                 Case{EUIAnimationState::Idle, false, 0.f, false, false}}) {
    character->animationState = c.state;
    // The state is only a field until a step runs; position and animator values are read after it.
    world.Step();
    // Down stands at downPos, the other three at idlePos. Only x is compared.
    const glm::vec3 want = (c.atDown ? character->downPos : character->idlePos)->position();
    EXPECT_FLOAT_EQ(character->transform()->position().x, want.x) << static_cast<int>(c.state);
    engine::Animator* ani = character->Ani();
    EXPECT_FLOAT_EQ(ani->GetFloat("AttackID"), c.attack) << static_cast<int>(c.state);
    EXPECT_EQ(ani->GetBool("Moving"), c.moving) << static_cast<int>(c.state);
    EXPECT_EQ(ani->GetBool("Jumping"), c.jumping) << static_cast<int>(c.state);
  }
}

}  // namespace
}  // namespace menutest
