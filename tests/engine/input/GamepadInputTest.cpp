/*
 * Checks that a gamepad reads through the same named-key queries as a keyboard. Buttons, stick
 * moves and plug events are queued on the InputSystem, by injection or as SDL controller events,
 * and take effect when the engine steps a frame. The tests then read them back through the static
 * Input facade. An event therefore has to be queued before the Frame() whose result is checked.
 * The last test needs no engine and checks the table of pad names itself.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PadNames.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// The same id goes to the Inject calls and into the SDL events' which field, so both routes
// address the pad that the fixture plugs in.
constexpr int kPad = -1;

class GamepadInputTest : public ::testing::Test {
 protected:
  GamepadInputTest() : input(engine.Add<InputSystem>()) {
    Screen::SetSize(1920, 1080, 96.f);
    input.InjectPadConnected(kPad, true);
    // The connection is queued like other input, so one step is spent here and each test body
    // starts with the pad already present.
    Frame();
  }
  void Frame() { engine.Step(1.f / 30); }

  // Must stay declared above input: members are built in declaration order, and input is bound to
  // a system that this engine creates.
  Engine engine;
  InputSystem& input;
};

TEST_F(GamepadInputTest, ButtonReadsDownHeldUpLikeAKey) {
  input.InjectPadButton(kPad, "PadA", true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown("PadA"));
  EXPECT_TRUE(Input::GetKey("pada"));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown("PadA"));
  EXPECT_TRUE(Input::GetKey("PadA"));
  input.InjectPadButton(kPad, "PadA", false);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp("PadA"));
  EXPECT_FALSE(Input::GetKey("PadA"));
}

TEST_F(GamepadInputTest, PressAndReleaseWithinOneFrameReadsAsDownAndUp) {
  input.InjectPadButton(kPad, "PadStart", true);
  input.InjectPadButton(kPad, "PadStart", false);
  Frame();
  // Both edges survive in the same frame, so a tap shorter than a frame isn't lost.
  EXPECT_TRUE(Input::GetKeyDown("PadStart"));
  EXPECT_TRUE(Input::GetKeyUp("PadStart"));
}

TEST_F(GamepadInputTest, StickPastHalfWayReadsAsTheDpadDirection) {
  const struct {
    glm::vec2 stick;
    const char* held;
  } cases[] = {{{-0.8f, 0.f}, "PadLeft"},
               {{0.9f, 0.1f}, "PadRight"},
               {{0.f, 0.7f}, "PadUp"},
               {{0.2f, -0.6f}, "PadDown"}};
  for (const auto& c : cases) {
    input.InjectPadStick(kPad, c.stick);
    Frame();
    for (const char* name : {"PadLeft", "PadRight", "PadUp", "PadDown"}) {
      EXPECT_EQ(Input::GetKey(name), std::string(name) == c.held)
          << name << " for stick " << c.stick.x << "," << c.stick.y;
    }
    // The stick went back inside the half-way zone at the end of the previous round, so each
    // direction here is a new press.
    EXPECT_TRUE(Input::GetKeyDown(c.held));
    input.InjectPadStick(kPad, {0.3f, -0.3f});  // inside the dead half: nothing
    Frame();
    EXPECT_FALSE(Input::GetKey(c.held));
    EXPECT_TRUE(Input::GetKeyUp(c.held));
  }
}

TEST_F(GamepadInputTest, UnpluggingReleasesWhatThePadHeld) {
  input.InjectPadButton(kPad, "PadA", true);
  input.InjectPadStick(kPad, {1.f, 0.f});
  Frame();
  ASSERT_TRUE(Input::GetKey("PadRight"));
  input.InjectPadConnected(kPad, false);
  Frame();
  EXPECT_EQ(input.padCount(), 0);
  EXPECT_FALSE(Input::GetKey("PadA"));
  EXPECT_FALSE(Input::GetKey("PadRight"));
  // Unplugging gives a normal release edge, so code that waits for key-up isn't left with a stuck
  // button.
  EXPECT_TRUE(Input::GetKeyUp("PadA"));
  // A pad that is not plugged in presses nothing.
  input.InjectPadButton(kPad, "PadA", true);
  Frame();
  EXPECT_FALSE(Input::GetKey("PadA"));
}

TEST_F(GamepadInputTest, SdlControllerEventsFeedTheSameState) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.which = kPad;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_B;
  input.QueueSdlEvent(e);
  // SDL_Event is a union, so it is cleared before reuse; otherwise bytes of the button event could
  // show up in the axis fields.
  e = {};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = kPad;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  e.caxis.value = -30000;  // SDL's y points down: up on the stick
  input.QueueSdlEvent(e);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown("PadB"));
  EXPECT_TRUE(Input::GetKey("PadUp"));
  // -30000 is about 0.92 of the 16-bit axis range; with the sign flipped it lies well past the 0.5
  // threshold.
  EXPECT_GT(input.padStick().y, 0.5f);
}

TEST(PadNamesTest, NamesAreKnownKeysAndRoundTrip) {
  for (const std::string& name : PadNames::AllNames()) {
    ASSERT_TRUE(Input::IsKnownKey(name)) << name;
    // Going from name to control and back must give the same spelling, so two listed names can't
    // share one control.
    EXPECT_EQ(PadNames::NameOf(*PadNames::ControlOf(name)), name);
  }
  EXPECT_FALSE(PadNames::IsKnown("PadZ"));
  EXPECT_FALSE(Input::IsKnownKey("PadZ"));
}

}  // namespace
