/*
 * Checks an NPC that walks by itself inside a zone: it idles, returns when outside, chases a
 * target that is in the zone, and jumps and turns when its timers come due. MakeNpc builds the
 * zone and the NPC, and the tests then run world frames, in which Update picks the input and the
 * physics steps apply it. Timers are set far ahead unless a test shortens them, so that a random
 * jump or turn does not disturb the others. The last tests cover a simple driver for a unit and
 * the animation flag.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/character/NPCAnimation.h"
#include "game/character/NPCMove.h"
#include "game/character/NPCMovement.h"
#include "game/character/NpcTypes.h"
#include "tests/game/character/GameWorld.h"

namespace {

using engine::GameObject;

class NpcTest : public ::testing::Test {
 protected:
  NpcTest() {
    RegisterNpcTypes();
    world.MakeGround(-20.f, 20.f, 0.f);
  }

  // A zone box (centre, size) and an NPC standing at x on the ground, built inactive
  // so that `setup` can change fields before Awake.
  template <typename Setup>
  NPCMovement* MakeNpc(float x, glm::vec2 zoneCentre, glm::vec2 zoneSize, Setup setup) {
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->SetPosition({zoneCentre.x, zoneCentre.y, 0.f});
    auto* zoneBox = zone->AddComponent<engine::BoxCollider2D>();
    zoneBox->set_size(zoneSize);
    // A trigger, so the zone does not act as a solid box against the NPC standing in it.
    zoneBox->set_isTrigger(true);
    GameObject* g = GameObject::Create("Npc");
    g->SetActive(false);
    g->transform()->SetPosition({x, 0.5f, 0.f});
    auto* rig = g->AddComponent<engine::Rigidbody2D>();
    rig->set_freezeRotation(true);
    rig->set_gravityScale(12.f);
    g->AddComponent<engine::BoxCollider2D>()->set_size({1.f, 1.f});
    auto* npc = g->AddComponent<NPCMovement>();
    npc->groundLayers = 1 << gametest::kGroundLayer;
    npc->groundCheckLeft = GameObject::Create("GroundCheckLeft", g->transform())->transform();
    npc->groundCheckRight = GameObject::Create("GroundCheckRight", g->transform())->transform();
    npc->m_MovementZone = zoneBox;
    // Gaps of 1000 s keep both timers from coming due within a test; setup runs afterwards and can
    // replace them.
    npc->m_JumpTimeGap = {1000.f, 1000.f};
    npc->m_TurnTimeGap = {1000.f, 1000.f};
    setup(*npc);
    g->SetActive(true);
    return npc;
  }
  NPCMovement* MakeNpc(float x, glm::vec2 zoneCentre, glm::vec2 zoneSize) {
    return MakeNpc(x, zoneCentre, zoneSize, [](NPCMovement&) {});
  }

  gametest::GameWorld world;
};

TEST_F(NpcTest, CreationReadsTheZoneAndDrawsTheFirstTimers) {
  NPCMovement* npc = MakeNpc(3.f, {1.f, 2.f}, {4.f, 6.f}, [](NPCMovement& n) {
    n.m_JumpTimeGap = {6.f, 20.f};
    n.m_TurnTimeGap = {6.f, 20.f};
  });
  EXPECT_EQ(npc->m_Zone.center, glm::vec3(1.f, 2.f, 0.f));
  // Extents are half the box size, so 4 x 6 becomes 2 x 3.
  EXPECT_EQ(npc->m_Zone.extents, glm::vec3(2.f, 3.f, 0.f));
  EXPECT_FALSE(npc->m_MovementZone->enabled()) << "the zone collider is left off";
  EXPECT_EQ(npc->InitPos, glm::vec3(3.f, 0.5f, 0.f));
  // No frame has run since creation, so this is the time from which the timers were drawn.
  const float now = static_cast<float>(engine::Time::time());
  EXPECT_GE(npc->m_NextJumpTime, now + 6.f);
  EXPECT_LE(npc->m_NextJumpTime, now + 20.f);
  EXPECT_GE(npc->m_NextTurnTime, now + 6.f);
  EXPECT_LE(npc->m_NextTurnTime, now + 20.f);
  EXPECT_FLOAT_EQ(npc->m_MoveSpeed, 8.f);
  EXPECT_FLOAT_EQ(npc->m_JumpSpeed, 18.f);
}

// Outside its zone the idle input points back at the zone's centre line, at full
// speed while more than one unit away.
TEST_F(NpcTest, OutsideTheZoneTheIdleWalkPointsBackToTheCentreLine) {
  struct Case {
    float x;
    float zoneWidth;
    float idle;
    float aim;
  };
  // The idle input is the distance back to the centre line, clamped to 1 and multiplied by 8 for
  // the aim speed. At 0.8 in a zone 1 wide the NPC is outside by 0.3 and gets -0.8 x 8 = -6.4; at
  // 0.3 it is inside and gets no input.
  for (const Case& c : {Case{6.f, 4.f, -6.f, -8.f}, Case{-5.f, 4.f, 5.f, 8.f},
                        Case{0.8f, 1.f, -0.8f, -6.4f}, Case{0.3f, 1.f, 0.f, 0.f}}) {
    NPCMovement* npc = MakeNpc(c.x, {0.f, 0.f}, {c.zoneWidth, 4.f});
    world.Frames(1);  // Update sets the idle walk
    EXPECT_NEAR(npc->m_IdleSpeedX, c.idle, 0.05f) << "x " << c.x;
    world.Frames(1);  // the physics steps use it
    EXPECT_NEAR(npc->m_AimSpeed, c.aim, 0.4f) << "x " << c.x;
    EXPECT_TRUE(npc->m_Idling);
    world.ctrl->SetGameState(EGameState::Game);
    engine::SceneManager::Current().Destroy(npc->gameObject());
    world.Frames(1);
  }
}

TEST_F(NpcTest, PushedOutItWalksBackIntoTheZone) {
  NPCMovement* npc = MakeNpc(7.f, {0.f, 0.f}, {4.f, 4.f});
  int framesOutside = 0;
  // From 7 to the edge at 2 is 5 units, about 0.63 s or 19 frames at speed 8. The limit of 60 ends
  // the loop if the NPC never arrives.
  while (!npc->m_Zone.Contains2D(npc->transform()->position()) && framesOutside < 60) {
    world.Frames(1);
    ++framesOutside;
  }
  EXPECT_LT(framesOutside, 30) << "five units at eight units per second";
  EXPECT_LT(npc->transform()->position().x, 2.01f);
}

TEST_F(NpcTest, ChasesATargetInsideTheZoneAimingBesideIt) {
  GameObject* target = GameObject::Create("Unit");
  target->transform()->SetPosition({1.f, 0.5f, 0.f});
  NPCMovement* npc = MakeNpc(-1.5f, {0.f, 0.f}, {6.f, 4.f},
                             [&](NPCMovement& n) { n.m_Target = target->transform(); });
  world.Frames(1);
  EXPECT_FALSE(npc->m_Idling);
  EXPECT_NEAR(npc->m_AimSpeed, 8.f, 1e-3f) << "input 1 + 1.5 + 0.5 = 3, clamped";
  world.Frames(60);
  // Slower as it closes in; ground friction eats the last few centimetres.
  EXPECT_NEAR(npc->transform()->position().x, 1.5f, 0.2f)
      << "settles half a unit beside the target";
  // The sign chooses the side of the target: the goal moves from 1 + 0.5 to 1 - 0.5.
  npc->m_AimTargetMuti = -1.f;
  world.Frames(60);
  EXPECT_NEAR(npc->transform()->position().x, 0.5f, 0.2f) << "the other side";
  // The zone reaches from -3 to 3, so at 9 the target no longer counts and the NPC idles.
  target->transform()->SetPosition({9.f, 0.5f, 0.f});
  world.Frames(1);
  EXPECT_TRUE(npc->m_Idling) << "target outside the zone";
}

TEST_F(NpcTest, OutsideTheGameStateItNeitherWalksNorJumpsButItsTimersRun) {
  NPCMovement* npc = MakeNpc(6.f, {0.f, 0.f}, {4.f, 4.f}, [](NPCMovement& n) {
    n.m_JumpTimeGap = {0.2f, 0.2f};
  });
  world.Frames(10);
  world.ctrl->SetGameState(EGameState::Menu);
  const float x = npc->transform()->position().x;
  // A stop is still accepted outside the Game state. Without it the NPC would keep the aim speed
  // it had when the state changed.
  npc->Move(0.f);
  const float firstJump = npc->m_NextJumpTime;
  // One second is several gaps of 0.2 s, and also long enough for a jump begun in the first ten
  // frames to land and clear the count.
  world.Frames(30);
  EXPECT_GT(npc->m_NextJumpTime, firstJump) << "the jump timer was redrawn";
  EXPECT_EQ(npc->m_CurrentJumpCount, 0) << "the jumps were refused";
  EXPECT_NEAR(npc->transform()->position().x, x, 0.05f);
  EXPECT_FLOAT_EQ(npc->m_AimSpeed, 0.f);
}

TEST_F(NpcTest, JumpsWhenItsJumpTimeComes) {
  NPCMovement* npc = MakeNpc(0.f, {0.f, 0.f}, {4.f, 4.f}, [](NPCMovement& n) {
    n.m_JumpTimeGap = {0.5f, 0.5f};
  });
  int jumps = 0;
  npc->m_OnJump.AddListener([&] { ++jumps; });
  // The jump is due after 0.5 s, or 15 frames: not yet after 10, once after 20, and the next is
  // not due before about 30.
  world.Frames(10);
  EXPECT_EQ(jumps, 0);
  world.Frames(10);
  EXPECT_EQ(jumps, 1);
}

TEST_F(NpcTest, StopMoveIsFinalAndLeavesTheBodyToPhysics) {
  NPCMovement* npc = MakeNpc(0.f, {0.f, 0.f}, {4.f, 4.f});
  world.Frames(5);
  npc->StopMove();
  EXPECT_TRUE(npc->stopMove);
  EXPECT_FALSE(npc->canControl);
  EXPECT_FLOAT_EQ(npc->m_MoveSpeed, 0.f);
  // Raised well above the ground so that the three frames show a free fall without a landing.
  npc->transform()->SetPosition({0.f, 5.f, 0.f});
  npc->Rig()->set_velocity({3.f, 0.f});
  world.Frames(3);
  EXPECT_NEAR(npc->Rig()->velocity().x, 3.f, 0.05f) << "horizontal speed no longer enforced";
  EXPECT_LT(npc->Rig()->velocity().y, -1.f) << "still falls";
  // Putting the NPC back still works after the stop and restores the exact starting position.
  npc->BackToInitPos();
  EXPECT_EQ(npc->transform()->position(), npc->InitPos);
}

TEST_F(NpcTest, TurnPicksAnIdleInputInRangeAndASide) {
  NPCMovement* npc = MakeNpc(0.f, {0.f, 0.f}, {4.f, 4.f}, [](NPCMovement& n) {
    // Uneven bounds on the two sides of zero, so a range with its sign or ends swapped would fail.
    n.m_IdleSpeedXRange = {-0.5f, 0.25f};
  });
  bool left = false, right = false;
  // Many draws, because a single one can show just one side.
  for (int i = 0; i < 100; ++i) {
    npc->Turn();
    EXPECT_GE(npc->m_IdleSpeedX, -0.5f);
    EXPECT_LE(npc->m_IdleSpeedX, 0.25f);
    ASSERT_TRUE(npc->m_AimTargetMuti == 1.f || npc->m_AimTargetMuti == -1.f);
    left = left || npc->m_AimTargetMuti < 0;
    right = right || npc->m_AimTargetMuti > 0;
  }
  EXPECT_TRUE(left && right);
}

TEST_F(NpcTest, NpcMoveKeepsAUnitWalkingUntilStopped) {
  UnitMovement* unit = world.MakeUnit({-3.f, 0.f});
  // Turns off the keyboard path, which would otherwise override the driver's Move.
  unit->isNpc = true;
  auto* drive = unit->gameObject()->AddComponent<NPCMove>();
  drive->moveDirection = 1;
  world.Frames(2);
  // The driver finds the movement on its own object; nothing here assigns it.
  EXPECT_EQ(drive->movement.get(), unit);
  EXPECT_FLOAT_EQ(unit->m_AimSpeed, 8.f);
  drive->StopMove();
  world.Frames(1);
  EXPECT_FLOAT_EQ(unit->m_AimSpeed, 0.f);
}

TEST_F(NpcTest, AnimationFlagFollowsTheAimSpeed) {
  // Standing at 6, outside a zone that ends at 2, the NPC has a reason to walk, so the flag should
  // be set.
  NPCMovement* npc = MakeNpc(6.f, {0.f, 0.f}, {4.f, 4.f});
  GameObject* body = GameObject::Create("Body", npc->transform());
  auto* animator = body->AddComponent<engine::Animator>();
  animator->controller = engine::Resources::Load<engine::AnimatorController>("Anim/Unit");
  ASSERT_NE(animator->controller, nullptr);
  auto* anim = body->AddComponent<NPCAnimation>();
  world.Frames(3);
  EXPECT_EQ(anim->m_Movement.get(), npc) << "found on a parent";
  EXPECT_TRUE(animator->GetBool("Moving"));
  // Stopping takes the walk away, and the flag is expected to follow one frame later.
  npc->StopMove();
  world.Frames(1);
  EXPECT_FALSE(animator->GetBool("Moving"));
  anim->Kill();
}

}  // namespace
