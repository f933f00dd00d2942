// What a level changes on the long-lived objects of the game scene (the unit, the
// camera) ends with the level: at the next load, restart or release.
#include <gtest/gtest.h>

#include <functional>

#include "game/scripting/EventRotateCamera.h"
#include "game/scripting/EventSetUnitControl.h"
#include "tests/game/flow/FlowWorld.h"

namespace flowtest {
namespace {

class LevelLeavesNoTraceTest : public ::testing::Test {
 protected:
  template <typename T>
  T* AddToLevel() {
    return ctrl.curGameLevel->gameObject()->AddComponent<T>();
  }

  FlowWorld world;
  GameCtrl& ctrl = *world.ctrl;
};

TEST_F(LevelLeavesNoTraceTest, AMoverSwitchedOffByALevelIsOnAgainAtTheNextLoad) {
  const std::function<void()> nextLoads[] = {[&] { world.Load(3); }, [&] { ctrl.ResetCurLevel(); }};
  for (const auto& nextLoad : nextLoads) {
    world.Load(1);
    AddToLevel<EventSetUnitControl>()->mEnable = false;
    world.Frames(1);
    ASSERT_FALSE(world.unit->enabled());
    ASSERT_FALSE(world.visual->enabled());
    nextLoad();
    EXPECT_TRUE(world.unit->enabled());
    EXPECT_TRUE(world.visual->enabled());
  }
}

// Level 44 turns the camera over 2 s; a replay, another level or leaving for the menu
// within that time must not show the new view tipped.
TEST_F(LevelLeavesNoTraceTest, ACameraTurnStopsAndResetsOnRestartLoadAndRelease) {
  struct Case {
    const char* name;
    std::function<void()> end;
    float roll;  // degrees afterwards
  };
  const Case cases[] = {
      {"restart", [&] { ctrl.ResetCurLevel(); }, 0.f},
      {"another level", [&] { world.Load(2); }, 180.f},
      {"release", [&] { ctrl.ReleaseCurLevel(); }, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.Load(1);
    auto* turn = AddToLevel<EventRotateCamera>();
    turn->rotateV3 = {0.f, 0.f, 90.f};
    turn->RotateCamera();
    world.Frames(15);
    ASSERT_GT(std::abs(world.CameraRollDegrees()), 5.f) << "the turn is under way";
    c.end();
    world.Frames(60);
    EXPECT_NEAR(world.CameraRollDegrees(), c.roll, 1e-3f);
  }
}

}  // namespace
}  // namespace flowtest
