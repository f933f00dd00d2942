/*
 * Checks the walking and jumping core through a unit in a headless world. Move turns an input into
 * an aim speed and a facing, which the physics steps then apply; Jump sets the vertical speed and
 * raises a count that landing clears. The fixture starts with the unit settled on wide ground, and
 * tests that need a ledge, a free fall or other probes build their own world. Some tests call
 * FixedUpdate directly to see its result before physics changes it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "game/character/BaseMovement.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameLevel.h"
#include "tests/game/character/GameWorld.h"

namespace {

using gametest::GameWorld;

class BaseMovementTest : public ::testing::Test {
 protected:
  BaseMovementTest() {
    world.MakeGround(-20.f, 20.f, 0.f);
    unit = world.MakeUnit();
    unit->isNpc = true;  // the core alone: no keyboard path overriding Move
    // Runs frames until the unit stands, since a first jump is accepted only from the ground.
    world.Settle(unit);
  }
  engine::Rigidbody2D* Rig() { return unit->Rig(); }

  GameWorld world;
  UnitMovement* unit = nullptr;
};

struct MoveCase {
  float speedR;
  float aim;
  float facing;
};

TEST_F(BaseMovementTest, MoveScalesClampsAndFaces) {
  // Input is clamped to -1..1 and multiplied by 8: 0.5 gives 4, and 3 becomes 1 and gives 8. The
  // order matters for the last case: a zero input keeps the facing of -1 left by the case before
  // it.
  const std::vector<MoveCase> cases = {
      {0.5f, 4.f, 1.f}, {3.f, 8.f, 1.f}, {-1.f, -8.f, -1.f}, {-3.f, -8.f, -1.f}, {0.f, 0.f, -1.f}};
  for (const MoveCase& c : cases) {
    unit->Move(c.speedR);
    EXPECT_FLOAT_EQ(unit->AimSpeed(), c.aim) << "Move(" << c.speedR << ")";
    EXPECT_FLOAT_EQ(unit->transform()->localScale().x, c.facing)
        << "Move(" << c.speedR << ") facing";
  }
}

TEST_F(BaseMovementTest, HalfInputMovesAtHalfSpeedUnderPhysics) {
  unit->Move(0.5f);
  world.Frames(3);
  EXPECT_NEAR(Rig()->velocity().x, 4.f, 1e-4f);
  // Three frames are 0.1 s, or about 0.4 units at speed 4; the lower bound leaves room for how the
  // fixed steps fall into the frames.
  EXPECT_GT(unit->transform()->position().x, 0.2f);
}

TEST_F(BaseMovementTest, OutsideGameOnlyStopsAreAccepted) {
  unit->Move(1.f);
  for (EGameState state : {EGameState::Menu, EGameState::GameOver}) {
    world.ctrl->SetGameState(state);
    // Refused as a whole: neither the aim speed nor the facing changes.
    unit->Move(-1.f);
    EXPECT_FLOAT_EQ(unit->AimSpeed(), 8.f) << ToString(state);
    EXPECT_FLOAT_EQ(unit->transform()->localScale().x, 1.f) << ToString(state);
    unit->Move(0.f);
    EXPECT_FLOAT_EQ(unit->AimSpeed(), 0.f) << ToString(state);
    // Back to Game with a full aim speed, so the next state starts from the same 8.
    world.ctrl->SetGameState(EGameState::Game);
    unit->Move(1.f);
  }
}

TEST_F(BaseMovementTest, WithoutControlNothingIsAcceptedAndTheAimStays) {
  unit->Move(1.f);
  unit->canControl = false;
  // Even a stop is refused here, unlike outside the Game state.
  unit->Move(0.f);
  unit->Jump();
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 8.f);
  EXPECT_EQ(unit->m_CurrentJumpCount, 0);
}

TEST_F(BaseMovementTest, ContraryLevelSwapsDirectionAndFacing) {
  auto* level = engine::GameObject::Create("L_Test")->AddComponent<GameLevel>();
  level->isContrary = true;
  // The movement sees the level through the controller, so the flag has no effect on it before
  // this assignment.
  world.ctrl->curGameLevel = level;
  unit->Move(1.f);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), -8.f);
  EXPECT_FLOAT_EQ(unit->transform()->localScale().x, -1.f);
  unit->Move(-0.5f);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 4.f);
  EXPECT_FLOAT_EQ(unit->transform()->localScale().x, 1.f);
}

struct JumpCase {
  int jumpCount;
  std::vector<bool> accepted;  // one Jump() per entry, a few frames apart, starting on the ground
};

TEST_F(BaseMovementTest, JumpCountLimitsChainedJumps) {
  const std::vector<JumpCase> cases = {
      {1, {true, false, false}}, {2, {true, true, false}}, {0, {false, false}}};
  for (const JumpCase& c : cases) {
    // Each case needs a fresh count, and landing is what clears it.
    world.Settle(unit);
    ASSERT_TRUE(unit->IsGrounded());
    unit->SetJumpCount(c.jumpCount);
    for (std::size_t i = 0; i < c.accepted.size(); ++i) {
      const int before = unit->m_CurrentJumpCount;
      unit->Jump();
      // An accepted jump raises the count by one; a refused one leaves it alone.
      EXPECT_EQ(unit->m_CurrentJumpCount == before + 1, c.accepted[i])
          << "count " << c.jumpCount << " jump " << i;
      if (c.accepted[i]) {
        EXPECT_FLOAT_EQ(unit->SpeedY(), 18.f);
      }
      // Four frames are 0.13 s, while a rise at 18 against a gravity of 6 x 9.81 lasts about 0.31
      // s. The next attempt is therefore made in the air and tests the chain, not a new take-off.
      world.Frames(4);
      if (c.accepted[i]) {
        EXPECT_FALSE(unit->IsGrounded());
      }
    }
    world.Frames(40);
  }
}

TEST_F(BaseMovementTest, TheCountResetsOnlyAfterLanding) {
  unit->Jump();
  world.Frames(1);  // the take-off steps still touch ground
  EXPECT_EQ(unit->m_CurrentJumpCount, 1);
  world.Settle(unit);
  EXPECT_EQ(unit->m_CurrentJumpCount, 0);
  int fired = 0;
  unit->m_OnJump.AddListener([&] { ++fired; });
  unit->Jump();
  EXPECT_EQ(fired, 1);
}

TEST(BaseMovementSceneTest, WalkingOffALedgeAllowsNoJump) {
  GameWorld ledge;
  // The ground ends at x = 1, one unit to the right of where the walker starts.
  ledge.MakeGround(-20.f, 1.f, 0.f);
  UnitMovement* walker = ledge.MakeUnit();
  walker->isNpc = true;
  ledge.Settle(walker);
  walker->SetJumpCount(2);
  walker->Move(1.f);
  // Bounded at 60 frames so that a walker that never leaves the ground fails the assertion below
  // and does not hang the test.
  for (int i = 0; i < 60 && walker->IsGrounded(); ++i) ledge.Frames(1);
  ASSERT_FALSE(walker->IsGrounded());
  ledge.Frames(2);
  walker->Jump();
  // Two jumps are allowed and none is used, yet the attempt is refused: a chain has to begin on
  // the ground.
  EXPECT_EQ(walker->m_CurrentJumpCount, 0);
  EXPECT_LT(walker->SpeedY(), 0.f);
}

TEST_F(BaseMovementTest, VerticalSpeedIsCappedBothWays) {
  for (float vy : {-40.f, 40.f}) {
    Rig()->set_velocity({0.f, vy});
    // Called directly so that the clamped speed is read before a physics step adds gravity to it.
    unit->FixedUpdate();
    EXPECT_FLOAT_EQ(unit->SpeedY(), std::copysign(BaseMovement::MAX_DROP_SPEED, vy));
  }
}

TEST(BaseMovementSceneTest, ALongFallStaysNearTheCap) {
  GameWorld sky;
  // There is no ground in this world, so the fall goes on for all 90 frames.
  UnitMovement* faller = sky.MakeUnit({0.f, 100.f});
  float fastest = 0.f;
  for (int i = 0; i < 90; ++i) {
    sky.Frames(1);
    fastest = std::min(fastest, faller->SpeedY());
  }
  // Clamped before each physics step, which then adds at most one step of gravity.
  const float oneStep = 9.81f * 12.f * 0.02f;
  EXPECT_GE(fastest, -(BaseMovement::MAX_DROP_SPEED + oneStep + 1e-3f));
  // Strictly beyond the cap, which shows that gravity is added after the clamp; one step is worth
  // 9.81 x 12 x 0.02 = 2.35.
  EXPECT_LT(fastest, -BaseMovement::MAX_DROP_SPEED);
}

TEST_F(BaseMovementTest, GravitySwitchesFromRisingToFallingAtTheApex) {
  unit->Jump();
  EXPECT_FLOAT_EQ(Rig()->gravityScale(), 6.f);
  bool sawApex = false;
  for (int i = 0; i < 30 && !sawApex; ++i) {
    world.Frames(1);
    if (unit->SpeedY() > 0.f) {
      EXPECT_FLOAT_EQ(Rig()->gravityScale(), 6.f) << "frame " << i;
    } else {
      sawApex = true;
    }
  }
  ASSERT_TRUE(sawApex);
  // The loop stops at the first frame with no upward speed, and the switch to the falling scale
  // gets one more frame to show.
  world.Frames(1);
  EXPECT_FLOAT_EQ(Rig()->gravityScale(), 12.f);
}

TEST_F(BaseMovementTest, AScaleSetByOthersDuringTheRiseStays) {
  unit->Jump();
  world.Frames(2);
  Rig()->set_gravityScale(3.f);
  // At scale 3 the rest of the rise takes about half a second, so these 30 frames (1 s) include
  // the apex, where the usual switch to 12 must not overwrite the value.
  world.Frames(30);
  EXPECT_FLOAT_EQ(Rig()->gravityScale(), 3.f);
}

TEST_F(BaseMovementTest, WithFullJumpsAnEarlyReleaseDoesNotCutTheRise) {
  unit->m_FullJumps = true;
  unit->Jump();
  world.Frames(2);
  unit->SwitchGravityScale(false);
  EXPECT_FLOAT_EQ(Rig()->gravityScale(), 6.f) << "released while rising";
  unit->m_FullJumps = false;
  // No frame has passed since the call above, so the unit is still rising and the flag alone makes
  // the difference.
  unit->SwitchGravityScale(false);
  EXPECT_FLOAT_EQ(Rig()->gravityScale(), 12.f) << "an ordinary jump is cut";
}

TEST(BaseMovementSceneTest, ProbesArePlacedUnderTheBoxCorners) {
  GameWorld fresh;
  engine::GameObject* npc = engine::GameObject::Create("Npc");
  npc->transform()->SetPosition({2.f, 3.f, 0.f});
  // Kinematic, so the body does not fall during the one frame that places the probes.
  npc->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Kinematic);
  auto* box = npc->AddComponent<engine::BoxCollider2D>();
  box->set_size({1.f, 2.f});
  box->set_offset({0.3f, 0.5f});  // the horizontal offset is not applied
  auto* mover = npc->AddComponent<BaseMovement>();
  mover->groundCheckLeft = engine::GameObject::Create("L", npc->transform())->transform();
  mover->groundCheckRight = engine::GameObject::Create("R", npc->transform())->transform();
  fresh.Frames(1);
  const glm::vec3 l = mover->groundCheckLeft->position();
  const glm::vec3 r = mover->groundCheckRight->position();
  // Half the width on either side of the body's x of 2 gives 1.5 and 2.5. The height is 3 + 0.5 -
  // 1 = 2.5, the bottom of the box, less 0.1.
  EXPECT_NEAR(l.x, 1.5f, 1e-5f);
  EXPECT_NEAR(r.x, 2.5f, 1e-5f);
  EXPECT_NEAR(l.y, 2.4f, 1e-5f);
  EXPECT_NEAR(r.y, 2.4f, 1e-5f);
}

TEST(BaseMovementSceneTest, WithoutProbesTheGroundIsTestedAtTheOrigin) {
  GameWorld fresh;
  fresh.MakeGround(-5.f, 5.f, 0.f);
  UnitMovement* noProbes = fresh.MakeUnit({0.f, 0.f}, false);
  fresh.Frames(3);
  EXPECT_FALSE(noProbes->IsGrounded());  // the origin is inside its own box, above the ground
  // The ground box spans y -2 to 0, so the origin is now inside it. FixedUpdate is called
  // directly, before physics can push the unit out again.
  noProbes->transform()->SetPosition({0.f, -0.5f, 0.f});
  noProbes->FixedUpdate();
  EXPECT_TRUE(noProbes->IsGrounded());
}

TEST_F(BaseMovementTest, MovingHookFiresEveryFrameWithTheWalkingFlag) {
  std::vector<bool> seen;
  unit->m_Moving.AddListener([&](bool walking) { seen.push_back(walking); });
  world.Frames(2);
  unit->Move(1.f);
  world.Frames(2);
  unit->Jump();
  world.Frames(2);
  // Two frames standing, two walking and two in the air, where the flag is false although the aim
  // speed was not stopped.
  EXPECT_EQ(seen, (std::vector<bool>{false, false, true, true, false, false}));
}

TEST_F(BaseMovementTest, SuccessHookBeforeItsSoundFailedSoundBeforeItsHook) {
  std::vector<std::string> order;
  auto* audio = engine::AudioSystem::Current();
  ASSERT_NE(audio, nullptr);
  const int id = audio->AddClipStartedListener(
      [&](const engine::ClipStartedEvent& e) { order.push_back(e.clipPath); });
  unit->m_OnSuccess.AddListener([&] { order.push_back("hook success"); });
  unit->m_OnFailed.AddListener([&] { order.push_back("hook failed"); });
  unit->Success();
  unit->Failed();
  // The listener holds a reference to the local vector, so it must not outlive this test.
  audio->RemoveClipStartedListener(id);
  EXPECT_EQ(order, (std::vector<std::string>{"hook success", "Sound/Success", "Sound/Failed",
                                             "hook failed"}));
}

}  // namespace
