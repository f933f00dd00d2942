/*
 * Checks that the static Time functions read the clock of the engine created in the test, and that
 * a time scale of 0.5 halves deltaTime but not unscaledDeltaTime.
 */
#include <gtest/gtest.h>

#include "engine/kernel/Engine.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

TEST(TimeTest, ReadsTheCurrentEnginesClock) {
  Engine engine;
  for (int i = 0; i < 3; ++i) engine.Step(1.f / 30);
  EXPECT_EQ(Time::frameCount(), 3u);
  EXPECT_NEAR(Time::time(), 0.1, 1e-6);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.f / 30);
  Time::SetTimeScale(0.5f);
  engine.Step(1.f / 30);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.f / 60);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.f / 30);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

}  // namespace
