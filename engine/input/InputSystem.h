#pragma once
// Keyboard, mouse, touches, device acceleration and text input, sampled once per
// frame in BeginFrame (phase 1). Everything read during a frame describes that
// frame: GetKeyDown is true in the frame the key went down, GetKeyUp in the frame
// it came up, and a key pressed and released within one frame reads as down (and
// held) for that frame.
//
// Two sources feed the same queue, applied in order at the next BeginFrame:
//   - SDL events (pollSdlEvents = true: the windowed runner). Mouse and touch
//     positions are converted to screen pixels, origin bottom-left, y up. A quit
//     event calls Engine::RequestQuit; window events go to the window listener.
//   - injection (the headless driver and tests): InjectKey, InjectPointer, ...
// Gamepads come through SDL's game controller API, opened as they are plugged in and
// closed as they are pulled out; their controls read through GetKey by their names
// (PadNames), every connected pad together.
// F11 and Alt+Return call the fullscreen toggle, from either source.
//
//   auto& input = engine.Add<InputSystem>(/*pollSdlEvents=*/true);
//   input.SetWindowEventListener([&](const SDL_Event& e) { render.HandleEvent(e); });
//   input.SetFullscreenToggle([&] { render.ToggleFullscreen(); });
//   engine.Add<EventSystem>(input);   // after InputSystem, so it sees this frame's input
//
// Game code reads input through the static facade Input.
#include <SDL2/SDL.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/PadNames.h"
#include "engine/input/PointerButton.h"
#include "engine/input/Touch.h"
#include "engine/kernel/Subsystem.h"
#include "engine/object/Ref.h"

namespace engine {

class Component;
class ITextReceiver;

class InputSystem : public Subsystem {
 public:
  static constexpr int kMouseButtonCount = 3;

  explicit InputSystem(bool pollSdlEvents = false);

  // The input system of the current engine, or null.
  static InputSystem* Find();

  // Polls SDL (when enabled) and applies every queued event to this frame's state.
  void BeginFrame(Engine& engine) override;
  // Closes the open gamepads.
  void Shutdown(Engine& engine) override;

  // Keys by name (KeyNames), or gamepad controls by name (PadNames). Unknown names
  // read as not pressed (warned once each).
  bool GetKey(const std::string& name) const;
  bool GetKeyDown(const std::string& name) const;
  bool GetKeyUp(const std::string& name) const;
  bool anyKey() const { return !held_.empty() || !down_.empty(); }
  bool anyKeyDown() const { return !down_.empty(); }

  // Gamepads connected now, and the left stick of the pad pushed furthest (-1..1, y up).
  int padCount() const { return static_cast<int>(pads_.size()); }
  glm::vec2 padStick() const;

  // Mouse buttons 0 left, 1 right, 2 middle; other numbers read as not pressed.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  glm::vec2 mousePosition() const { return mousePosition_; }  // pixels
  glm::vec2 mouseDelta() const { return mouseDelta_; }        // pixels this frame
  glm::vec2 mousePressPosition(int button) const;             // pixels
  glm::vec2 mouseScrollDelta() const { return scroll_; }      // notches this frame
  // True once any mouse event arrived (touch-only input never moves the mouse).
  bool mousePresent() const { return mousePresent_; }

  // Fingers down this frame, plus those lifted this frame (phase Ended).
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // The i-th touch (0 <= i < touchCount); out of range: logged, a default Touch.
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }

  // Device acceleration in g (zero on desktop); stays until set again.
  glm::vec3 acceleration() const { return acceleration_; }
  void SetAcceleration(glm::vec3 value) { acceleration_ = value; }

  // Vibration: desktop has none; the count lets tests and the driver see requests.
  void Vibrate() { ++vibrateCount_; }
  int vibrateCount() const { return vibrateCount_; }

  // Text focus: `receiver` must be a component implementing ITextReceiver (refused
  // and logged otherwise). It gets text and key presses while enabled and alive.
  // ClearTextFocus(c) only clears when c holds the focus; null clears any focus.
  bool SetTextFocus(Component* receiver);
  void ClearTextFocus(Component* receiver = nullptr);
  Component* textFocus() const { return textFocus_.get(); }

  // Called on F11 or Alt+Return key-down.
  void SetFullscreenToggle(std::function<void()> toggle) { fullscreenToggle_ = std::move(toggle); }
  // Called with every SDL window event (resize, focus, ...), during BeginFrame.
  // Window events and the renderer's reset events, in frame order.
  void SetWindowEventListener(std::function<void(const SDL_Event&)> listener) {
    windowListener_ = std::move(listener);
  }

  // Injection; every call is applied at the next BeginFrame, in call order.
  // False (logged) for an unknown key name.
  bool InjectKey(const std::string& name, bool down);
  // A touch by finger id (>= 0), or a mouse button by PointerEventData's negative
  // mouse ids (Began/Ended press/release it, Moved moves the mouse). Stationary does
  // nothing. `position` in screen pixels, origin bottom-left.
  void InjectPointer(int id, TouchPhase phase, glm::vec2 position);
  void InjectMouseButton(PointerButton button, bool down, glm::vec2 position);
  void InjectMouseMove(glm::vec2 position);
  void InjectScroll(glm::vec2 notches);
  void InjectText(const std::string& text);
  void InjectTextEditing(const std::string& composition, int cursor, int selectionLength);
  // A pad plugged in or pulled out (`pad` < 0: pads of the driver and tests; pulling
  // one out releases what it held), a pad control pressed or released, the left
  // stick moved (`stick` -1..1 each, y up).
  void InjectPadConnected(int pad, bool connected);
  // False (logged) for an unknown control name.
  bool InjectPadButton(int pad, const std::string& name, bool down);
  void InjectPadStick(int pad, glm::vec2 stick);
  // Queues one SDL event as if it had been polled (also used by the SDL source).
  void QueueSdlEvent(const SDL_Event& event);

  // SDL window coordinates (points, origin top-left) to screen pixels (origin
  // bottom-left, y up), for a window of `windowSize` points over `screenSize` pixels.
  static glm::vec2 WindowToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize,
                                  glm::ivec2 screenSize);
  // SDL's normalised touch coordinates (0..1, origin top-left) to screen pixels.
  static glm::vec2 TouchToScreen(glm::vec2 normalized, glm::ivec2 screenSize);

 private:
  struct TouchRecord {
    Touch touch;
    bool ended = false;
    bool canceled = false;
    bool fromSdl = false;
    std::int64_t sdlFinger = 0;
  };

  struct PadRecord {
    std::bitset<PadNames::kCount> buttons;
    glm::vec2 stick{0.f, 0.f};  // SDL's way: y down
    SDL_GameController* controller = nullptr;
  };

  void StartFrame();
  void PollSdl();
  void ApplyPad(const InputEvent& event);
  void OpenSdlPad(int deviceIndex);
  void ClosePad(int pad);
  void FinishPads();
  std::bitset<PadNames::kCount> PadHeldNow() const;
  void Apply(const InputEvent& event, Engine& engine);
  void ApplyKey(const InputEvent& event);
  void ApplyTouch(const InputEvent& event);
  void ApplyMouseButton(PointerButton button, bool down, glm::vec2 position);
  void ApplyMouseMove(glm::vec2 position);
  void FinishTouches();
  void MaybeToggleFullscreen(SDL_Scancode scancode);
  ITextReceiver* LiveTextReceiver() const;
  TouchRecord* FindTouch(int fingerId);
  int ResolveFingerId(const InputEvent& event);
  int LowestFreeFingerId() const;
  std::optional<SDL_Scancode> Lookup(const std::string& name) const;
  static glm::ivec2 WindowSizeOf(std::uint32_t windowId);

  bool pollSdl_ = false;
  std::vector<InputEvent> queue_;

  std::unordered_set<int> held_;
  std::unordered_set<int> down_;
  std::unordered_set<int> up_;
  mutable std::set<std::string> warnedNames_;

  std::array<bool, kMouseButtonCount> mouseHeld_{};
  std::array<bool, kMouseButtonCount> mouseDown_{};
  std::array<bool, kMouseButtonCount> mouseUp_{};
  std::array<glm::vec2, kMouseButtonCount> mousePress_{};
  glm::vec2 mousePosition_{0.f, 0.f};
  glm::vec2 mouseDelta_{0.f, 0.f};
  glm::vec2 scroll_{0.f, 0.f};
  bool mousePresent_ = false;

  std::vector<TouchRecord> touchRecords_;
  std::vector<Touch> touches_;

  glm::vec3 acceleration_{0.f, 0.f, 0.f};
  int vibrateCount_ = 0;

  std::map<int, PadRecord> pads_;
  std::bitset<PadNames::kCount> padHeld_;
  std::bitset<PadNames::kCount> padDown_;
  std::bitset<PadNames::kCount> padUp_;
  std::bitset<PadNames::kCount> padPressedInFrame_;
  bool padSubsystemTried_ = false;

  Ref<Component> textFocus_;
  std::function<void()> fullscreenToggle_;
  std::function<void(const SDL_Event&)> windowListener_;
};

}  // namespace engine
