/*
 * Counts how often TriggerOnUnitJump raises its event while a real unit jumps in a small simulated
 * world, to check when it listens to the unit's m_OnJump and when it lets go.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneManager.h"
#include "game/scripting/TriggerOnUnitJump.h"
#include "tests/game/scripting/ToolboxWorld.h"

namespace {

using toolboxtest::HookCounter;
using toolboxtest::ToolboxWorld;

// Every accepted jump of the unit fires; a refused one (in the air, no jumps left)
// does not; the trigger listens only while enabled and leaves no listener behind.
TEST(TriggerOnUnitJumpTest, FiresAtEveryAcceptedJumpWhileEnabled) {
  ToolboxWorld world;
  world.MakeGround(-10.f, 10.f, 0.f);
  UnitMovement* unit = world.MakeUnit();
  // The unit must stand on the ground first: a jump asked for in the air is refused, and the count
  // below would stay 0.
  ASSERT_GT(world.Settle(unit), 0);
  engine::GameObject* holder = engine::GameObject::Create("Swapper");
  auto* trigger = holder->AddComponent<TriggerOnUnitJump>();
  HookCounter fired;
  fired.Listen(trigger->m_voidEvent);

  unit->Jump();
  EXPECT_EQ(fired.count, 1);
  world.Frames(3);
  unit->Jump();
  EXPECT_EQ(fired.count, 1) << "in the air with no jump left: refused, no firing";
  ASSERT_GT(world.Settle(unit), 0);

  trigger->set_enabled(false);
  unit->Jump();
  EXPECT_EQ(fired.count, 1) << "disabled: not listening";
  ASSERT_GT(world.Settle(unit), 0);
  trigger->set_enabled(true);
  unit->Jump();
  EXPECT_EQ(fired.count, 2);

  // Destroyed at once, because the listener count is read on the next line with no frame in
  // between.
  engine::SceneManager::Current().DestroyImmediate(holder);
  EXPECT_EQ(unit->m_OnJump.listenerCount(), 0u);
}

// No unit is made here. The log is set up before AddComponent so that it catches the warning.
TEST(TriggerOnUnitJumpTest, WithoutAUnitItWarnsAndStaysDeaf) {
  ToolboxWorld world;
  gametest::LogLines log;
  auto* trigger = engine::GameObject::Create("Swapper")->AddComponent<TriggerOnUnitJump>();
  EXPECT_FALSE(trigger->subscribed());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                      "trigger on 'Swapper': the player unit is missing; not listening"),
            1);
}

}  // namespace
