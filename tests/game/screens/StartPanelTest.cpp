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
  bool playLoadsLevel;
  bool levelAuthored;
};

class StartPanelCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(StartPanelCaption, CaptionAndPlayPath) {
  const CaptionCase c = GetParam();
  MenuWorld w(c.progress);
  ASSERT_TRUE(w.loaded);
  StartPanel* start = w.start();
  ASSERT_TRUE(start->IsShow());
  EXPECT_EQ(start->buttonStartText->text, c.caption);
  EXPECT_EQ(start->gameTitle->text, "Trick Path") << "titles are set one frame after wiring";
  EXPECT_EQ(start->buttonLevelText->text, "Levels");

  w.Click(start->button_start);
  if (c.playLoadsLevel && !c.levelAuthored) {
    EXPECT_FALSE(w.levels()->IsShow()) << "a returning player goes straight to the level";
  } else if (c.playLoadsLevel) {
    EXPECT_EQ(w.ctrl()->CurLevelId(), c.progress);
    EXPECT_TRUE(w.ctrl()->playPanel->IsShow());
    EXPECT_EQ(w.ctrl()->gameState, EGameState::Game);
  } else {
    EXPECT_EQ(w.ctrl()->CurLevelId(), 0) << "no level is loaded";
    EXPECT_TRUE(w.levels()->IsShow());
  }
  if (c.levelAuthored || !c.playLoadsLevel) {
    EXPECT_FALSE(start->IsShow());
  }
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
  MenuWorld w(3);
  ASSERT_TRUE(w.loaded);
  w.Click(w.start()->button_info);
  EXPECT_TRUE(w.info()->IsShow());
  EXPECT_EQ(w.log.Count("button info press"), 1);
  w.info()->Hide();
  w.Click(w.start()->buttonLevel);
  EXPECT_TRUE(w.levels()->IsShow());
  EXPECT_FALSE(w.start()->IsShow());
  w.ctrl()->SetMaxLevel(4, true);
  w.Click(w.levels()->buttonMain);
  EXPECT_TRUE(w.start()->IsShow());
  EXPECT_EQ(w.start()->buttonStartText->text, "Level 4");
}

TEST(UIAnimationStates, EachStateStandsAndDrivesTheAnimator) {
  MenuWorld w;
  ASSERT_TRUE(w.loaded);
  UIAnimation* character = w.ctrl()->uiAnimation.get();
  ASSERT_TRUE(character && character->Ani() && character->idlePos && character->downPos);
  struct Case {
    EUIAnimationState state;
    bool atDown;
    float attack;
    bool moving, jumping;
  };
  for (Case c : {Case{EUIAnimationState::Down, true, 1.f, false, false},
                 Case{EUIAnimationState::Move, false, 0.f, true, false},
                 Case{EUIAnimationState::Jump, false, 0.f, false, true},
                 Case{EUIAnimationState::Idle, false, 0.f, false, false}}) {
    character->animationState = c.state;
    w.Step();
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
