// The page's devicemotion entry point feeding the input system's acceleration.
#include <gtest/gtest.h>

#include <limits>

#include "engine/input/DeviceMotion.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/kernel/Engine.h"

using namespace engine;

namespace {

// The refusal is checked before the Engine is built, because adding an InputSystem gives the call
// a receiver.
TEST(DeviceMotionTest, TheExportedCallSetsTheAccelerationTheShakeReads) {
  EXPECT_FALSE(DeviceMotion::SetAcceleration({0.f, 1.f, 0.f})) << "no input system yet";
  Engine engine;
  engine.Add<InputSystem>();
  trickpath_set_acceleration(0.25f, -3.f, 1.f);
  engine.Step(1.f / 30);
  EXPECT_EQ(Input::acceleration(), glm::vec3(0.25f, -3.f, 1.f));

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Each call has one bad axis and two usable ones. The whole reading is dropped, so the last good
  // one stays.
  trickpath_set_acceleration(nan, 0.f, 0.f);
  trickpath_set_acceleration(0.f, inf, 0.f);
  EXPECT_EQ(Input::acceleration(), glm::vec3(0.25f, -3.f, 1.f)) << "not a number: dropped";
  // Each axis is limited on its own: 100 and -100 become the two bounds, and 2 passes unchanged.
  trickpath_set_acceleration(100.f, -100.f, 2.f);
  EXPECT_EQ(Input::acceleration(), glm::vec3(DeviceMotion::kMaxG, -DeviceMotion::kMaxG, 2.f));
}

}  // namespace
