/*
 * Checks how the unit's animation script feeds the animator and which controller state follows.
 * The fixture puts a unit on flat ground, gives it a child object with the Animator and
 * UnitAnimation, and lets it settle. Each test then changes the input, the mover, the game
 * controller or the sound switch, runs frames where the effect needs time, and reads back
 * parameters, state names or active flags.
 */
#include <gtest/gtest.h>

#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/input/InputSystem.h"
#include "game/character/UnitAnimation.h"
#include "game/character/UnitAudioCtrl.h"
#include "tests/game/character/GameWorld.h"

namespace {

using gametest::GameWorld;

class UnitAnimationTest : public ::testing::Test {
 protected:
  UnitAnimationTest() {
    world.MakeGround(-50.f, 50.f, 0.f);
    unit = world.MakeUnit();
    engine::GameObject* visual = engine::GameObject::Create("Animation", unit->transform());
    animator = visual->AddComponent<engine::Animator>();
    animator->controller = engine::Resources::Load<engine::AnimatorController>("Anim/Unit");
    animation = visual->AddComponent<UnitAnimation>();
    world.ctrl->curUnitAnimation = animation;
    world.Settle(unit);
  }

  GameWorld world;
  UnitMovement* unit = nullptr;
  engine::Animator* animator = nullptr;
  UnitAnimation* animation = nullptr;
};

TEST_F(UnitAnimationTest, TheControllerLoads) { ASSERT_NE(animator->controller, nullptr); }

TEST_F(UnitAnimationTest, ParametersFollowTheMover) {
  EXPECT_FALSE(animator->GetBool("Moving"));
  EXPECT_FALSE(animator->GetBool("Jumping"));
  EXPECT_EQ(animator->currentStateName(), "Idle");
  engine::InputSystem::Find()->InjectKey("Right", true);
  world.Frames(2);
  EXPECT_TRUE(animator->GetBool("Moving"));
  EXPECT_EQ(animator->currentStateName(), "Walk");
  unit->Jump();
  world.Frames(2);
  EXPECT_TRUE(animator->GetBool("Jumping"));
  EXPECT_FLOAT_EQ(animator->GetFloat("SpeedY"), unit->SpeedY());
  EXPECT_EQ(animator->currentStateName(), "Jump");
  while (unit->SpeedY() > 0.f) world.Frames(1);
  world.Frames(1);
  EXPECT_EQ(animator->currentStateName(), "Fall");
  // Right is never released in this test, so after landing the state runs on to Walk instead of
  // staying in Idle.
  world.Settle(unit);
  world.Frames(2);  // one transition per frame: Fall, Idle, Walk
  EXPECT_FALSE(animator->GetBool("Jumping"));
  EXPECT_EQ(animator->currentStateName(), "Walk");
}

TEST_F(UnitAnimationTest, AttackIdShowsTheLastWin) {
  world.Frames(1);
  EXPECT_FLOAT_EQ(animator->GetFloat("AttackID"), 0.f);
  world.ctrl->gameResult = true;
  world.Frames(2);
  EXPECT_FLOAT_EQ(animator->GetFloat("AttackID"), 1.f);
  EXPECT_EQ(animator->currentStateName(), "Win");
  // Clearing the flag must bring the parameter back to 0, so the value follows gameResult in both
  // directions.
  world.ctrl->gameResult = false;
  world.Frames(2);
  EXPECT_FLOAT_EQ(animator->GetFloat("AttackID"), 0.f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(UnitAnimationTest, AnNpcNeverWritesAttackId) {
  unit->isNpc = true;
  // 0.25 is neither of the two values the animation writes, 0 and 1, so a write by an NPC would
  // show.
  animator->SetFloat("AttackID", 0.25f);
  world.ctrl->gameResult = true;
  world.Frames(2);
  EXPECT_FLOAT_EQ(animator->GetFloat("AttackID"), 0.25f);
}

TEST_F(UnitAnimationTest, KillWithoutAnEffectDoesNothing) {
  // An effect spawned as a root object would raise this count.
  const std::size_t before = unit->gameObject()->scene()->rootCount();
  animation->Kill();
  EXPECT_EQ(unit->gameObject()->scene()->rootCount(), before);
}

TEST_F(UnitAnimationTest, AudioObjectFollowsTheSoundSwitchEveryRate) {
  engine::GameObject* voice = engine::GameObject::Create("UnitAudio", unit->transform());
  auto* audio = unit->gameObject()->AddComponent<UnitAudioCtrl>();
  audio->unitAudioObj = voice;
  audio->rate = 0.2f;
  SoundManager::Instance()->soundOpen = false;
  world.Frames(3);  // 0.1 s: not yet
  EXPECT_TRUE(voice->activeSelf());
  // Eight frames in all make about 0.27 s, past the rate of 0.2 s, so the timed check has run by
  // now.
  world.Frames(5);
  EXPECT_FALSE(voice->activeSelf());
  SoundManager::Instance()->soundOpen = true;
  // The direct call applies the switch at once, without waiting for the next interval.
  audio->UpdateAudio();
  EXPECT_TRUE(voice->activeSelf());
}

}  // namespace
