/*
 * Drives the InputSystem with injected input and raw SDL events and checks what game code reads
 * back, for keys, mouse, touches, text focus, fullscreen, quit and window events. Input is queued
 * first and becomes visible when the engine steps, so nearly all tests follow the pattern of
 * queue, Frame(), then read. Reads go either straight to the system or through the static Input
 * facade, and both must show the same state. Edges such as down, up and Began last for one frame,
 * which is why many tests step again just to see them disappear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ITextReceiver.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "engine/input/PointerEventData.h"
#include "engine/kernel/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

class InputSystemTest : public ::testing::Test {
 protected:
  // The screen size is fixed because the flip of SDL's y coordinate depends on the height of 1080.
  InputSystemTest() : input(engine.Add<InputSystem>()) { Screen::SetSize(1920, 1080, 96.f); }
  void Frame() { engine.Step(1.f / 30); }

  // Declared before input because the constructor calls engine.Add to bind that reference.
  Engine engine;
  InputSystem& input;
};

TEST_F(InputSystemTest, KeyReadsDownThenHeldThenUpOneFrameEach) {
  input.InjectKey("Space", true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::GetKey("Space"));
  EXPECT_FALSE(Input::GetKeyUp("Space"));

  Frame();
  EXPECT_FALSE(Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::GetKey("Space"));

  input.InjectKey("Space", false);
  Frame();
  EXPECT_FALSE(Input::GetKey("Space"));
  EXPECT_TRUE(Input::GetKeyUp("Space"));

  Frame();
  EXPECT_FALSE(Input::GetKeyUp("Space"));
  // Once the up edge has passed, no key may be left counted as held.
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputSystemTest, PressAndReleaseWithinOneFrameStillReadsAsDown) {
  input.InjectKey("A", true);
  input.InjectKey("A", false);
  Frame();
  EXPECT_TRUE(input.GetKeyDown("A"));
  // The key is already up when the frame starts, yet it reads as held for this one frame, so code
  // that polls only GetKey also sees the tap. The next frame clears all three readings.
  EXPECT_TRUE(input.GetKey("A"));
  EXPECT_TRUE(input.GetKeyUp("A"));
  Frame();
  EXPECT_FALSE(input.GetKey("A"));
  EXPECT_FALSE(input.GetKeyDown("A"));
  EXPECT_FALSE(input.GetKeyUp("A"));
}

TEST_F(InputSystemTest, SecondDownWhileHeldIsNotANewPress) {
  input.InjectKey("Left", true);
  Frame();
  input.InjectKey("Left", true);
  Frame();
  // The down edge comes from a change of state, not from the event, so a second down without an up
  // in between adds nothing.
  EXPECT_FALSE(input.GetKeyDown("Left"));
  EXPECT_TRUE(input.GetKey("Left"));
}

// Several spellings may lead to one scancode, but a scancode has one name on the way back: Alpha1
// and 1 both give SDL_SCANCODE_1, whose name is 1.
TEST_F(InputSystemTest, KeyNamesAcceptAliasesAndCaseAndRejectUnknown) {
  struct Case {
    const char* name;
    bool known;
    SDL_Scancode code;
  };
  const Case cases[] = {
      {"Left", true, SDL_SCANCODE_LEFT},     {"LeftArrow", true, SDL_SCANCODE_LEFT},
      {"space", true, SDL_SCANCODE_SPACE},   {"Return", true, SDL_SCANCODE_RETURN},
      {"Enter", true, SDL_SCANCODE_RETURN},  {"Z", true, SDL_SCANCODE_Z},
      {"0", true, SDL_SCANCODE_0},           {"9", true, SDL_SCANCODE_9},
      {"Alpha1", true, SDL_SCANCODE_1},      {"F11", true, SDL_SCANCODE_F11},
      {"LeftAlt", true, SDL_SCANCODE_LALT},  {"Backspace", true, SDL_SCANCODE_BACKSPACE},
      {"Jump", false, SDL_SCANCODE_UNKNOWN}, {"", false, SDL_SCANCODE_UNKNOWN},
      {"F13", false, SDL_SCANCODE_UNKNOWN},
  };
  for (auto& c : cases) {
    // Adds the name to failure messages, since all rows share the same assertions.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Input::IsKnownKey(c.name), c.known);
    // An unknown name has no scancode to dereference, so the lookup is made for known rows only.
    if (c.known) {
      EXPECT_EQ(*KeyNames::ScancodeOf(c.name), c.code);
    }
  }
  EXPECT_EQ(KeyNames::NameOf(SDL_SCANCODE_1), "1");
  EXPECT_EQ(KeyNames::NameOf(SDL_SCANCODE_LEFT), "Left");
  // Each listed name must be the one its scancode maps back to; an alias in the list would fail
  // here.
  for (auto& name : KeyNames::AllNames()) {
    EXPECT_EQ(KeyNames::NameOf(*KeyNames::ScancodeOf(name)), name);
  }
}

TEST_F(InputSystemTest, UnknownKeyIsRefusedAndReadsAsUp) {
  // The refusal is reported at once by the return value, and nothing is left in the queue to show
  // up as a key press in the next frame.
  EXPECT_FALSE(input.InjectKey("Jump", true));
  Frame();
  EXPECT_FALSE(input.GetKey("Jump"));
  EXPECT_FALSE(input.anyKeyDown());
}

TEST_F(InputSystemTest, SdlKeyEventsFeedTheSameStateAndRepeatsAreNotPresses) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_D;
  input.QueueSdlEvent(e);
  Frame();
  EXPECT_TRUE(input.GetKeyDown("D"));
  // SDL marks auto-repeat with this flag. The key stays held, but its down edge must not fire
  // again.
  e.key.repeat = 1;
  input.QueueSdlEvent(e);
  Frame();
  EXPECT_FALSE(input.GetKeyDown("D"));
  EXPECT_TRUE(input.GetKey("D"));
  e.type = SDL_KEYUP;
  e.key.repeat = 0;
  input.QueueSdlEvent(e);
  Frame();
  EXPECT_TRUE(input.GetKeyUp("D"));
}

// SDL counts y downwards from the top, while the engine counts upwards from the bottom. Mouse
// positions arrive in window points and finger positions as fractions of the window, so the two
// take different conversions.
TEST_F(InputSystemTest, SdlPositionsAreFlippedToBottomLeftOrigin) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 200;
  input.QueueSdlEvent(e);
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 77;
  f.tfinger.x = 0.25f;
  f.tfinger.y = 0.25f;
  input.QueueSdlEvent(f);
  Frame();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  // 1080 - 200 = 880; x is unchanged.
  EXPECT_EQ(input.mousePosition(), glm::vec2(100.f, 880.f));
  ASSERT_EQ(input.touchCount(), 1);
  // The fractions are scaled first and then flipped: 0.25 * 1920 = 480 and 1080 - 0.25 * 1080 =
  // 810.
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(480.f, 810.f));
  // SDL's finger id 77 is replaced by a small id of the engine's own, starting at 0.
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);

  // A window of half the pixel size (high-DPI) scales points to pixels.
  EXPECT_EQ(InputSystem::WindowToScreen({100.f, 0.f}, {960, 540}, {1920, 1080}),
            glm::vec2(200.f, 1080.f));
}

TEST_F(InputSystemTest, MouseEventsMirroredFromTouchAreIgnored) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  // SDL can send a mouse event for a touch and marks it with this id. If it were taken, one tap
  // would count both as a touch and as a mouse click.
  e.button.which = SDL_TOUCH_MOUSEID;
  e.button.button = SDL_BUTTON_LEFT;
  input.QueueSdlEvent(e);
  Frame();
  EXPECT_FALSE(input.GetMouseButton(0));
  // The ignored event must not make the system believe that a mouse is attached either.
  EXPECT_FALSE(input.mousePresent());
}

TEST_F(InputSystemTest, TouchPhasesFollowTheFingerAcrossFrames) {
  input.InjectPointer(0, TouchPhase::Began, {10.f, 10.f});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  Frame();
  // With no new event the touch stays in the list and its phase turns from Began to Stationary.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  input.InjectPointer(0, TouchPhase::Moved, {15.f, 12.f});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is the movement since the previous position, (15 - 10, 12 - 10), while pressPosition
  // stays where the finger first landed.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5.f, 2.f));
  EXPECT_EQ(Input::GetTouch(0).pressPosition, glm::vec2(10.f, 10.f));

  input.InjectPointer(0, TouchPhase::Ended, {15.f, 12.f});
  Frame();
  // A lifted finger stays listed for one frame so that its Ended phase can be read; the frame
  // after drops it.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputSystemTest, TapWithinOneFrameIsReportedAsBeganAndEnded) {
  input.InjectPointer(3, TouchPhase::Began, {50.f, 60.f});
  input.InjectPointer(3, TouchPhase::Ended, {50.f, 60.f});
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 3);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  // A touch has only one phase, and Ended wins when both happen in a frame. This flag is how a
  // reader learns that the touch also began in it.
  EXPECT_TRUE(input.GetTouch(0).beganThisFrame);
}

TEST_F(InputSystemTest, SdlFingersGetTheLowestFreeId) {
  // Queues a finger event at the screen centre; only the type and SDL's id matter to this test.
  auto finger = [&](Uint32 type, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    input.QueueSdlEvent(e);
  };
  finger(SDL_FINGERDOWN, 900);
  finger(SDL_FINGERDOWN, 901);
  Frame();
  finger(SDL_FINGERUP, 900);
  Frame();
  // The first step after the lift still reports the touch as Ended, and this second one removes
  // it, which frees id 0 for the next finger.
  Frame();
  finger(SDL_FINGERDOWN, 902);
  Frame();
  ASSERT_EQ(input.touchCount(), 2);
  std::vector<int> ids{input.GetTouch(0).fingerId, input.GetTouch(1).fingerId};
  // Finger 901 kept id 1 and moved to the front of the list; finger 902 was added behind it and
  // took the freed id 0. The index in the list is therefore not the finger id.
  EXPECT_EQ(ids, (std::vector<int>{1, 0}));
}

TEST_F(InputSystemTest, NegativePointerIdsDriveTheMouseButtons) {
  // Mouse buttons share the pointer call with touches by using negative ids; the right button's id
  // ends up as button index 1 and adds no touch.
  input.InjectPointer(PointerEventData::kMouseRightId, TouchPhase::Began, {30.f, 40.f});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(30.f, 40.f));
  EXPECT_EQ(Input::touchCount(), 0);
  input.InjectPointer(PointerEventData::kMouseRightId, TouchPhase::Ended, {30.f, 40.f});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  // An index with no such button pressed reads as not held.
  EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputSystemTest, FullscreenToggleOnF11AndAltReturnOnly) {
  int toggles = 0;
  input.SetFullscreenToggle([&] { ++toggles; });
  input.InjectKey("F11", true);
  input.InjectKey("F11", false);
  input.InjectKey("Return", true);  // no Alt
  input.InjectKey("Return", false);
  Frame();
  // Only F11 has counted so far: Return without Alt must stay an ordinary key.
  EXPECT_EQ(toggles, 1);
  input.InjectKey("LeftAlt", true);
  input.InjectKey("Return", true);
  Frame();
  // LeftAlt is never released, so it is down when Return arrives, and the pair adds the second
  // toggle.
  EXPECT_EQ(toggles, 2);
}

TEST_F(InputSystemTest, QuitEventRequestsEngineQuitAndWindowEventsReachTheListener) {
  int windowEvents = 0;
  input.SetWindowEventListener(
      [&](const SDL_Event& e) { windowEvents += e.window.event == SDL_WINDOWEVENT_RESIZED; });
  SDL_Event w{};
  w.type = SDL_WINDOWEVENT;
  w.window.event = SDL_WINDOWEVENT_RESIZED;
  input.QueueSdlEvent(w);
  Frame();
  EXPECT_EQ(windowEvents, 1);
  // Checked before the quit event is queued, to show that window events alone don't end the
  // engine.
  EXPECT_FALSE(engine.quitRequested());
  SDL_Event q{};
  q.type = SDL_QUIT;
  input.QueueSdlEvent(q);
  Frame();
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(InputSystemTest, AccelerationAndVibrationThroughTheFacade) {
  EXPECT_EQ(Input::acceleration(), glm::vec3(0.f));
  input.SetAcceleration({0.f, 3.f, 0.f});
  Frame();
  EXPECT_EQ(Input::acceleration(), glm::vec3(0.f, 3.f, 0.f));
  Input::Vibrate();
  Input::Vibrate();
  // Vibrate is counted at the call itself, so no step is needed before reading the count.
  EXPECT_EQ(input.vibrateCount(), 2);
}

// Builds its own engine without an InputSystem, because the fixture would add one. The facade must
// then answer with idle values, so game code can call it without checking first.
TEST(InputFacadeTest, WithoutAnInputSystemEverythingReadsAsIdle) {
  Engine bare;
  EXPECT_FALSE(Input::GetKey("Space"));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), glm::vec2(0.f));
  Input::Vibrate();  // no crash
}

// ---- text focus -------------------------------------------------------------------------

class TextSink : public Behaviour, public ITextReceiver {
 public:
  // All three callbacks write into one list with a prefix each, so a test can compare the order
  // across text, editing and keys.
  std::vector<std::string> got;
  void OnTextInput(const std::string& text) override { got.push_back("text:" + text); }
  void OnTextEditing(const std::string& c, int cursor, int) override {
    got.push_back("edit:" + c + "@" + std::to_string(cursor));
  }
  void OnKey(const std::string& key, bool repeat) override {
    got.push_back(std::string(repeat ? "repeat:" : "key:") + key);
  }
};

TEST_F(InputSystemTest, TextAndKeysGoToTheFocusedReceiverInOrder) {
  auto* sink = GameObject::Create("Field")->AddComponent<TextSink>();
  // Focus has to be set before the step that delivers the events; it is the step, not the Inject
  // call, that hands them out.
  ASSERT_TRUE(input.SetTextFocus(sink));
  input.InjectText("h");
  input.InjectTextEditing("ni", 2, 0);
  input.InjectKey("Backspace", true);
  SDL_Event repeat{};
  repeat.type = SDL_KEYDOWN;
  repeat.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
  repeat.key.repeat = 1;
  input.QueueSdlEvent(repeat);
  Frame();
  // Order is kept between text and keys, and auto-repeat does reach the receiver, marked as such,
  // although it is no new press for GetKeyDown. Held Backspace in a text field relies on that.
  EXPECT_EQ(sink->got,
            (std::vector<std::string>{"text:h", "edit:ni@2", "key:Backspace", "repeat:Backspace"}));

  sink->got.clear();
  // Disabling the component keeps it from receiving text even though the focus was not cleared.
  sink->set_enabled(false);
  input.InjectText("x");
  Frame();
  EXPECT_TRUE(sink->got.empty());

  sink->set_enabled(true);
  // The sink is enabled again first, so the silence that follows can only come from the cleared
  // focus.
  input.ClearTextFocus(sink);
  input.InjectText("y");
  Frame();
  EXPECT_TRUE(sink->got.empty());
  EXPECT_EQ(input.textFocus(), nullptr);
}

TEST_F(InputSystemTest, FocusIsRefusedForANonReceiver) {
  // A plain Behaviour doesn't implement ITextReceiver, so there would be nothing to deliver text
  // to; the refusal must leave no focus behind.
  auto* plain = GameObject::Create("Plain")->AddComponent<Behaviour>();
  EXPECT_FALSE(input.SetTextFocus(plain));
  EXPECT_EQ(input.textFocus(), nullptr);
}

}  // namespace

namespace {

TEST(InputSystemRenderReset, RenderResetsReachTheWindowListenerInFrameOrder) {
  Engine engine;
  InputSystem& input = engine.Add<InputSystem>();
  std::vector<Uint32> heard;
  // Stores the types in order of arrival. The window listener thus has to hear render resets as
  // well as window events, and in the order they were queued.
  input.SetWindowEventListener([&](const SDL_Event& e) { heard.push_back(e.type); });
  for (Uint32 type : {Uint32{SDL_RENDER_TARGETS_RESET}, Uint32{SDL_RENDER_DEVICE_RESET}}) {
    SDL_Event e{};
    e.type = type;
    input.QueueSdlEvent(e);
  }
  engine.Step(1.f / 30);
  EXPECT_EQ(heard, (std::vector<Uint32>{SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}));
}

}  // namespace
