/*
 * Drives UnitMovement with injected keys and reads back its aim speed, jump count, gravity scale
 * and walking hook. The fixture lets a unit settle on flat ground, and Keys queues key changes and
 * runs the one frame that reads them. Direction tests depend on press times, so it matters whether
 * two changes share a frame or come in separate ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "game/character/UnitMovement.h"
#include "tests/game/character/GameWorld.h"

namespace {

using gametest::GameWorld;

class UnitMovementTest : public ::testing::Test {
 protected:
  UnitMovementTest() {
    world.MakeGround(-50.f, 50.f, 0.f);
    unit = world.MakeUnit();
    world.Settle(unit);
  }
  // Queues key changes for the next frame, then runs that frame.
  void Keys(const std::vector<std::pair<std::string, bool>>& changes) {
    // An empty list only runs a frame, in which keys that are still held count again.
    for (auto& [key, down] : changes) engine::InputSystem::Find()->InjectKey(key, down);
    world.Frames(1);
  }

  GameWorld world;
  UnitMovement* unit = nullptr;
};

TEST_F(UnitMovementTest, DefaultsMatchTheFeel) {
  EXPECT_FLOAT_EQ(unit->m_MoveSpeed, 8.f);
  EXPECT_FLOAT_EQ(unit->m_JumpSpeed, 18.f);
  EXPECT_EQ(unit->m_JumpCount, 1);
  EXPECT_FLOAT_EQ(unit->m_GravityScaleU, 6.f);
  EXPECT_FLOAT_EQ(unit->m_GravityScaleD, 12.f);
  EXPECT_TRUE(UnitMovement::HasKeyboard());
}

struct KeyCase {
  std::string key;
  float aim;
};

TEST_F(UnitMovementTest, EveryDirectionKeySteers) {
  // The aim is the move speed of 8 with the sign of the direction.
  const std::vector<KeyCase> cases = {{"Left", -8.f}, {"A", -8.f}, {"Right", 8.f}, {"D", 8.f}};
  for (const KeyCase& c : cases) {
    Keys({{c.key, true}});
    EXPECT_FLOAT_EQ(unit->AimSpeed(), c.aim) << c.key;
    Keys({{c.key, false}});
    EXPECT_FLOAT_EQ(unit->AimSpeed(), 0.f) << c.key << " released";
  }
}

TEST_F(UnitMovementTest, TheDirectionPressedLaterWins) {
  Keys({{"Left", true}});
  Keys({});
  EXPECT_FLOAT_EQ(unit->AimSpeed(), -8.f);
  Keys({{"Right", true}});
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 8.f);
  EXPECT_FLOAT_EQ(unit->transform()->localScale().x, 1.f);
  Keys({{"Right", false}});  // left is still held: no re-press needed
  Keys({});                  // the release frame itself still compares with the old right time
  EXPECT_FLOAT_EQ(unit->AimSpeed(), -8.f);
  EXPECT_FLOAT_EQ(unit->transform()->localScale().x, -1.f);
  // A released direction gets a negative press time, so the time of the key still held is the
  // later one.
  EXPECT_LT(unit->prevRTime, 0.f);
}

TEST_F(UnitMovementTest, BothDirectionsPressedTogetherLeaveTheUnitStanding) {
  // Both changes reach the same frame and so get equal press times; the tie gives an aim of 0.
  Keys({{"A", true}, {"D", true}});
  Keys({});
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 0.f);
  EXPECT_FLOAT_EQ(unit->prevLTime, unit->prevRTime);
}

TEST_F(UnitMovementTest, EveryJumpKeyJumps) {
  for (const std::string key : {"P", "Space", "W", "Up"}) {
    // Each key starts from a settled unit, so the jump of the key before has ended.
    world.Settle(unit);
    Keys({{key, true}});
    EXPECT_EQ(unit->m_CurrentJumpCount, 1) << key;
    Keys({{key, false}});
    world.Frames(30);
  }
}

TEST_F(UnitMovementTest, ReleasingTheJumpKeyEarlyCutsTheJump) {
  Keys({{"Space", true}});
  world.Frames(2);
  ASSERT_GT(unit->SpeedY(), 0.f);
  ASSERT_FLOAT_EQ(unit->Rig()->gravityScale(), 6.f);
  // The unit is still rising when the key goes up, yet gravity changes from the rising scale of 6
  // to the falling scale of 12, which shortens the jump.
  Keys({{"Space", false}});
  EXPECT_GT(unit->SpeedY(), 0.f);
  EXPECT_FLOAT_EQ(unit->Rig()->gravityScale(), 12.f);
}

TEST_F(UnitMovementTest, KeysAreRebindableByName) {
  // The binding is a plain key name, and a change made after the unit has started counts from the
  // next frame.
  unit->m_Right0 = "L";
  Keys({{"L", true}});
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 8.f);
}

TEST_F(UnitMovementTest, OutsideGameKeysDoNothingAndTheWalkingHookIsSilent) {
  int fired = 0;
  unit->m_Moving.AddListener([&](bool) { ++fired; });
  world.ctrl->SetGameState(EGameState::Menu);
  Keys({{"Right", true}, {"Space", true}});
  world.Frames(2);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 0.f);
  EXPECT_EQ(unit->m_CurrentJumpCount, 0);
  EXPECT_EQ(fired, 0);
}

TEST_F(UnitMovementTest, AnNpcReadsNoKeyboardButKeepsItsWalkingHook) {
  int fired = 0;
  unit->isNpc = true;
  unit->m_Moving.AddListener([&](bool) { ++fired; });
  Keys({{"Right", true}, {"Space", true}});
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 0.f);
  EXPECT_EQ(unit->m_CurrentJumpCount, 0);
  // Keys ran one frame and the hook fired once in it, although the unit ignored both keys.
  EXPECT_EQ(fired, 1);
}

}  // namespace
