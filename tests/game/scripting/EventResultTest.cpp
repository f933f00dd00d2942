/*
 * Checks what a win, a loss and the spin ending do to the unit, the game state and the game-over
 * report, on a bare level with flat ground. The fixture gives the controller a level and a visual
 * child of the unit, lets the unit settle, and records started clips and game-over calls with
 * their time. Tests call EventResult, step frames and read those records. The frame counts matter,
 * because a loss is reported at once while a win is reported only after its hop. The last test
 * covers EventSuccessAnimation, which animates but reports no game over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/time/Time.h"
#include "game/character/UnitAnimation.h"
#include "game/flow/GameLevel.h"
#include "game/scripting/EventResult.h"
#include "game/scripting/EventSuccessAnimation.h"
#include "tests/game/character/GameWorld.h"

namespace {

using gametest::GameWorld;

class EventResultTest : public ::testing::Test {
 protected:
  EventResultTest() {
    world.MakeGround(-50.f, 50.f, 0.f);
    unit = world.MakeUnit();
    engine::GameObject* visual = engine::GameObject::Create("Animation", unit->transform());
    // The visual hangs under the unit as an object of its own, so the winning hop can move the
    // picture without moving the physics body.
    world.ctrl->curUnitAnimation = visual->AddComponent<UnitAnimation>();
    level = engine::GameObject::Create("L_Test")->AddComponent<GameLevel>();
    world.ctrl->curGameLevel = level;
    result = level->gameObject()->AddComponent<EventResult>();
    world.Settle(unit);
    clipListener = engine::AudioSystem::Current()->AddClipStartedListener(
        [this](const engine::ClipStartedEvent& e) { clips.push_back(e.clipPath); });
    world.ctrl->gameOverCalled.Add([this](bool won) {
      gameOvers.push_back(won);
      gameOverTime = engine::Time::time();
    });
  }
  ~EventResultTest() override {
    // A destructor body runs before the members are destroyed, so the listener, which writes to
    // clips, is gone while world and clips still exist.
    engine::AudioSystem::Current()->RemoveClipStartedListener(clipListener);
  }

  void SetTarget(glm::vec3 at) {
    engine::GameObject* goal = engine::GameObject::Create("Goal", level->transform());
    goal->transform()->SetPosition(at);
    level->posTarget = goal->transform();
  }
  int Clips(const std::string& path) const {
    return static_cast<int>(std::count(clips.begin(), clips.end(), path));
  }
  engine::Transform* Visual() const { return world.ctrl->curUnitAnimation->transform(); }

  // Declared ahead of world, so it is built before it and destroyed after it.
  gametest::LogLines log;
  GameWorld world;
  UnitMovement* unit = nullptr;
  GameLevel* level = nullptr;
  EventResult* result = nullptr;
  int clipListener = 0;
  std::vector<std::string> clips;
  std::vector<bool> gameOvers;
  // Negative until a game over is heard, a value the running clock does not give.
  double gameOverTime = -1.0;
};

TEST_F(EventResultTest, AWinFreezesTheUnitAndEndsTheLevelOnce) {
  // The unit is set walking first, so that the zero speeds checked below show a real stop.
  unit->Move(1.f);
  world.Frames(2);
  result->Result(true);
  result->Result(true);   // the same frame: ignored
  result->Result(false);  // and the reverse
  EXPECT_EQ(world.ctrl->gameState, EGameState::GameOver);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 0.f);
  EXPECT_FALSE(unit->canControl);
  EXPECT_EQ(unit->Rig()->bodyType(), engine::RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(unit->Rig()->velocity().x, 0.f);
  // Well past the hop, so a second ending from the ignored calls would have had time to show up in
  // the counts.
  world.Frames(30);
  EXPECT_EQ(Clips("Sound/Hei"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "you win"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "you lose"), 0);
  EXPECT_EQ(gameOvers, std::vector<bool>{true});
}

TEST_F(EventResultTest, GameOverComesOneHopAfterTheWin) {
  const double start = engine::Time::time();
  result->Result(true);
  EXPECT_TRUE(gameOvers.empty());
  world.Frames(10);
  ASSERT_EQ(gameOvers.size(), 1u);
  // The report can only come on a frame, so it may miss the 0.2 s mark by up to one frame; the
  // tiny extra absorbs rounding.
  EXPECT_NEAR(gameOverTime - start, 0.2, gametest::kFrame + 1e-6);
}

TEST_F(EventResultTest, TheHopLandsAboveTheTargetAndSettlesBesideIt) {
  SetTarget({5.f, 1.f, 0.f});
  result->Result(true);
  world.Frames(7);  // the 0.2 s hop is over
  EXPECT_EQ(result->unitTsf.get(), Visual());
  world.Frames(10);  // the 0.1 s settle too
  const glm::vec3 at = Visual()->position();
  // The resting place is the target plus (0.09, 0.2): 5 + 0.09 = 5.09 and 1 + 0.2 = 1.2.
  EXPECT_NEAR(at.x, 5.09f, 1e-3f);
  EXPECT_NEAR(at.y, 1.2f, 1e-3f);
}

TEST_F(EventResultTest, WithoutATargetTheHopGoesToTheOrigin) {
  result->Result(true);
  bool sawHopEnd = false;
  for (int i = 0; i < 8; ++i) {
    // Stepped frame by frame because the top of the hop, (0, 2), is passed on the way to the
    // settle. The wider tolerance in y allows for a frame that does not fall exactly on it.
    world.Frames(1);
    const glm::vec3 at = Visual()->position();
    sawHopEnd = sawHopEnd || (std::abs(at.x) < 1e-3f && std::abs(at.y - 2.f) < 0.1f);
  }
  EXPECT_TRUE(sawHopEnd);
  world.Frames(10);
  // The same offset as with a target, here added to the origin.
  EXPECT_NEAR(Visual()->position().x, 0.09f, 1e-3f);
  EXPECT_NEAR(Visual()->position().y, 0.2f, 1e-3f);
}

TEST_F(EventResultTest, ALossLeavesPhysicsAndControlAlone) {
  unit->Move(1.f);
  result->Result(false);
  // No frame has run since the call: a loss has no hop to wait for.
  EXPECT_EQ(gameOvers, std::vector<bool>{false});
  EXPECT_EQ(world.ctrl->gameState, EGameState::GameOver);
  EXPECT_TRUE(unit->canControl);
  // 8 is the speed asked for by Move(1) above, still standing after the loss.
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 8.f);
  EXPECT_EQ(unit->Rig()->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "you lose"), 1);
  // The first outcome holds: a win after a loss plays no clip and adds no second report.
  result->Result(true);
  world.Frames(10);
  EXPECT_EQ(Clips("Sound/Hei"), 0);
  EXPECT_EQ(gameOvers, std::vector<bool>{false});
}

TEST_F(EventResultTest, TheUnitIsTakenOffAMovingPlatform) {
  engine::GameObject* platform = engine::GameObject::Create("Platform");
  // Away from the origin on purpose: the unit's local x is its world x minus 2, so detaching it
  // with the local position kept would show as a jump of 2.
  platform->transform()->SetPosition({2.f, 0.f, 0.f});
  unit->transform()->SetParent(platform->transform(), true);
  const glm::vec3 before = unit->transform()->position();
  result->Result(false);
  EXPECT_EQ(unit->transform()->parent(), nullptr);
  EXPECT_NEAR(unit->transform()->position().x, before.x, 1e-5f);
}

TEST_F(EventResultTest, RotSpinsThenSettlesAndEndsTheLevel) {
  result->Init();
  result->Rot();
  // Brackets the end of the spin: nothing is reported after 14 frames, and the win is there by
  // frame 16.
  world.Frames(14);
  EXPECT_TRUE(gameOvers.empty());
  world.Frames(2);
  EXPECT_EQ(gameOvers, std::vector<bool>{true});
}

TEST_F(EventResultTest, SuccessAnimationNeedsInit) {
  auto* flourish = level->gameObject()->AddComponent<EventSuccessAnimation>();
  // Without Init there is no transform to move, so the call only logs a warning that names the
  // object.
  flourish->Jump();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                      "EventSuccessAnimation on " + level->gameObject()->Path() +
                          ": Jump called before Init; nothing to animate"),
            1);
  world.ctrl->SetGameState(EGameState::Menu);  // keep the unit still under its tweens
  unit->Rig()->set_bodyType(engine::RigidbodyType2D::Kinematic);
  SetTarget({3.f, 2.f, 0.f});
  flourish->Init();
  // Here the unit's own transform is animated, unlike EventResult, which moves the visual child.
  EXPECT_EQ(flourish->unitTsf.get(), unit->transform());
  flourish->Jump();
  world.Frames(60);  // 0.2 hop + 0.3 spin + 1 settle
  // Ends on the target itself, without the (0.09, 0.2) offset that EventResult adds.
  EXPECT_NEAR(unit->transform()->position().x, 3.f, 1e-3f);
  EXPECT_NEAR(unit->transform()->position().y, 2.f, 1e-3f);
  EXPECT_TRUE(gameOvers.empty());
}

}  // namespace
