// The quiet-player trigger (reset by any key, mouse button or finger), the unit's own
// jump trigger and the control switch for the unit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "game/scripting/EventSetUnitCanControl.h"
#include "game/scripting/TriggerIdle.h"
#include "game/scripting/TriggerOnUnitJump.h"
#include "tests/game/scripting/ToolboxWorld.h"

namespace {

using toolboxtest::HookCounter;
using toolboxtest::ToolboxWorld;

class IdleAndUnitTriggersTest : public ::testing::Test {
 protected:
  engine::InputSystem& Input() { return *world.engine.Find<engine::InputSystem>(); }

  ToolboxWorld world;
};

struct PressCase {
  // Names the trigger object and marks failures, so a failing check tells which kind of input it
  // was.
  std::string name;
  std::function<void(engine::InputSystem&)> press;
  std::function<void(engine::InputSystem&)> release;
};

// The frames last 1/30 s and the wait is 1 s. The 25 frames before the press and the 25 after it
// stay under the limit by themselves, but together they exceed it, so a press that failed to
// restart the wait would be caught. Ten more frames make 35 since the release, about 1.17 s, and
// the trigger fires.
TEST_F(IdleAndUnitTriggersTest, IdleFiresOnceAfterAQuietStretchAndEveryPressStartsItOver) {
  const std::vector<PressCase> cases = {
      {"key", [](engine::InputSystem& in) { in.InjectKey("Left", true); },
       [](engine::InputSystem& in) { in.InjectKey("Left", false); }},
      {"mouse",
       [](engine::InputSystem& in) {
         in.InjectMouseButton(engine::PointerButton::Left, true, {50.f, 50.f});
       },
       [](engine::InputSystem& in) {
         in.InjectMouseButton(engine::PointerButton::Left, false, {50.f, 50.f});
       }},
      {"finger",
       [](engine::InputSystem& in) {
         in.InjectPointer(0, engine::TouchPhase::Began, {80.f, 40.f});
       },
       [](engine::InputSystem& in) {
         in.InjectPointer(0, engine::TouchPhase::Ended, {80.f, 40.f});
       }},
  };
  for (const PressCase& c : cases) {
    auto* idle = engine::GameObject::Create("Idle " + c.name)->AddComponent<TriggerIdle>();
    idle->delayTime = 1.f;
    HookCounter fired, resets;
    fired.Listen(idle->m_voidEvent);
    resets.Listen(idle->m_ResetEvent);
    world.Frames(25);  // 0.83 s of quiet
    c.press(Input());
    world.Frames(1);
    // The press alone is reported as a reset; the total of 2 at the end, after two presses and two
    // releases, confirms it.
    EXPECT_EQ(resets.count, 1) << c.name;
    c.release(Input());  // a release is no press
    world.Frames(25);
    EXPECT_EQ(fired.count, 0) << c.name << ": the press started the wait over";
    world.Frames(10);
    EXPECT_EQ(fired.count, 1) << c.name;
    // Two more seconds of quiet, twice the delay, would show a trigger that repeats.
    world.Frames(60);
    EXPECT_EQ(fired.count, 1) << c.name << ": one quiet stretch fires once";
    c.press(Input());
    world.Frames(1);
    c.release(Input());
    world.Frames(35);
    EXPECT_EQ(fired.count, 2) << c.name << ": after a press it counts again";
    EXPECT_EQ(resets.count, 2) << c.name;
    // The counters end with this pass of the loop, so the trigger they listen to is destroyed
    // first, and it can't react to the presses of the next case.
    engine::SceneManager::Current().Destroy(idle->gameObject());
    world.Frames(1);
  }
}

TEST_F(IdleAndUnitTriggersTest, UnitJumpTriggerFiresForAcceptedJumpsOnly) {
  world.MakeGround(-10.f, 10.f, 0.f);
  UnitMovement* unit = world.MakeUnit();
  unit->SetJumpCount(2);
  ASSERT_GT(world.Settle(unit), 0);
  auto* trigger = engine::GameObject::Create("OnJump")->AddComponent<TriggerOnUnitJump>();
  HookCounter fired;
  fired.Listen(trigger->m_voidEvent);
  // The trigger is given a frame to subscribe; jumps made before that would go uncounted.
  world.Frames(1);
  ASSERT_TRUE(trigger->subscribed());
  unit->Jump();
  world.Frames(5);
  unit->Jump();  // the air jump allowed by the count
  world.Frames(2);
  // Two jumps are allowed, one from the ground and one in the air, so the third is refused and the
  // count stays at 2.
  unit->Jump();  // refused: no jumps left
  EXPECT_EQ(fired.count, 2);
  trigger->set_enabled(false);
  // Back on the ground the unit has a jump to make again, so a count that stays at 2 is due to the
  // disabled trigger and not to a refused jump.
  ASSERT_GT(world.Settle(unit), 0);
  unit->Jump();
  EXPECT_EQ(fired.count, 2) << "disabled, it does not listen";
}

TEST_F(IdleAndUnitTriggersTest, CanControlSwitchStopsTheUnitAndGivesControlBack) {
  world.MakeGround(-10.f, 10.f, 0.f);
  UnitMovement* unit = world.MakeUnit();
  ASSERT_GT(world.Settle(unit), 0);
  auto* control = engine::GameObject::Create("Tired")->AddComponent<EventSetUnitCanControl>();
  // Set before the first frame, since the value is applied in Start.
  control->mCanControl = false;
  unit->Move(1.f);
  world.Frames(1);  // Start takes control and stops the walk
  EXPECT_FALSE(unit->CanControl());
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 0.f);
  // Both requests must be dropped while control is off: after three frames the unit neither rises
  // nor aims to walk.
  unit->Move(1.f);
  unit->Jump();
  world.Frames(3);
  EXPECT_NEAR(unit->SpeedY(), 0.f, 0.01f);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 0.f);
  control->SetCanControl(true);
  // Asked for again, because the Move made without control left the aim speed at 0.
  unit->Move(1.f);
  EXPECT_GT(unit->AimSpeed(), 0.f);
}

}  // namespace
