// The play screen's touch components through real pointer presses: held hooks every
// frame, release and exit hooks, repeated taps, and silence when disabled.
#include <gtest/gtest.h>

#include "game/screens/ButtonDown.h"
#include "game/screens/ButtonPress.h"
#include "tests/ui/UiWorld.h"

namespace uitest {
namespace {

using engine::TouchPhase;

// Both targets share one canvas. Each is 200 pixels wide and centred 400 left or right of the
// middle, so they span -500..-300 and 300..500 and a press at one cannot land on the other. The
// hooks only count their calls.
struct TouchFixture : ::testing::Test {
  TouchFixture() {
    press = world.AddTarget("Left", {-400.f, 0.f})->AddComponent<ButtonPress>();
    press->m_voidEvent.AddListener([this] { ++held; });
    press->m_ExitEvent.AddListener([this] { ++exits; });
    press->OnDownEvent.AddListener([this] { ++downs; });
    tap = world.AddTarget("Jump", {400.f, 0.f})->AddComponent<ButtonDown>();
    tap->onButtonDown.AddListener([this] { ++taps; });
    world.Frames(1);
  }

  UiWorld world;
  ButtonPress* press = nullptr;
  ButtonDown* tap = nullptr;
  int held = 0, exits = 0, downs = 0, taps = 0;
};

TEST_F(TouchFixture, HeldButtonFiresOncePerFrameUntilReleased) {
  world.Pointer(TouchPhase::Began, {-400.f, 0.f});
  world.Frames(1);
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(press->IsPress());
  world.Frames(2);
  // The count starts in the frame that handles the press: 1 there plus 2 more frames makes 3.
  EXPECT_EQ(held, 3) << "three frames held";
  EXPECT_FALSE(press->IsDown()) << "down lasts only the frame of the press";
  world.Pointer(TouchPhase::Ended, {-400.f, 0.f});
  world.Frames(1);
  EXPECT_FALSE(press->IsPress());
  EXPECT_GE(exits, 1);
  // The count is taken after the release frame, so the check below holds whether or not that frame
  // still fired the hook.
  const int heldAtRelease = held;
  world.Frames(3);
  EXPECT_EQ(held, heldAtRelease);
}

TEST_F(TouchFixture, DownFlagLastsUntilTheEndOfThePressFrame) {
  // PressDown is called directly here, so the flag must be set at once, before a frame runs.
  press->PressDown();
  EXPECT_TRUE(press->IsDown());
  world.Frames(1);
  EXPECT_FALSE(press->IsDown());
  EXPECT_TRUE(press->IsPress());
}

TEST_F(TouchFixture, SecondTapBeforeReleaseFiresAgain) {
  tap->PressDown();
  EXPECT_TRUE(tap->isButtonDown);
  EXPECT_FALSE(tap->isButtonUp);
  // No Release comes between the two calls, so the first press is still open and must not swallow
  // the second.
  tap->PressDown();
  EXPECT_EQ(taps, 2);
  world.Frames(1);
  EXPECT_FALSE(tap->isButtonDown);
  tap->Release();
  EXPECT_TRUE(tap->isButtonUp);
}

TEST_F(TouchFixture, RealTapsFireEveryTime) {
  for (int i = 0; i < 2; ++i) {
    world.Pointer(TouchPhase::Began, {400.f, 0.f});
    world.Frames(1);
    world.Pointer(TouchPhase::Ended, {400.f, 0.f});
    world.Frames(1);
  }
  EXPECT_EQ(taps, 2);
}

TEST_F(TouchFixture, DisabledComponentsStaySilent) {
  press->set_enabled(false);
  tap->set_enabled(false);
  world.Pointer(TouchPhase::Began, {-400.f, 0.f});
  world.Frames(3);
  world.Pointer(TouchPhase::Ended, {-400.f, 0.f});
  world.Frames(1);
  world.Pointer(TouchPhase::Began, {400.f, 0.f});
  world.Frames(1);
  world.Pointer(TouchPhase::Ended, {400.f, 0.f});
  world.Frames(1);
  // The counters start at 0 and only go up, so a zero sum means that no single hook fired.
  EXPECT_EQ(held + exits + downs + taps, 0);
}

}  // namespace
}  // namespace uitest
