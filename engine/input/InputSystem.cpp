/*
 * Turns queued input events into per-frame state that the rest of the frame can query. SDL events
 * and injected ones share one queue, and BeginFrame drains it: it clears last frame's edges,
 * applies the events in order, then derives touch phases and gamepad edges from the result. Held
 * state lasts across frames, while pressed and released flags live for one. Text, window and quit
 * events are passed on while the queue is applied. Injected input therefore shows only after the
 * next BeginFrame, and it takes the same path as real devices.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/input/ITextReceiver.h"
#include "engine/input/KeyNames.h"
#include "engine/input/PadNames.h"
#include "engine/input/PointerEventData.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

glm::ivec2 ScreenSize() { return {Screen::width(), Screen::height()}; }

// The result indexes the mouse arrays, so it has to match the button numbers that callers pass to
// GetMouseButton and its siblings.
int ButtonIndex(PointerButton b) { return static_cast<int>(b); }

// A plain cast would not do: SDL counts left 1, middle 2, right 3, with middle before right. Extra
// buttons give nullopt and their events are dropped.
std::optional<PointerButton> ButtonFromSdl(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return PointerButton::Left;
    case SDL_BUTTON_RIGHT:
      return PointerButton::Right;
    case SDL_BUTTON_MIDDLE:
      return PointerButton::Middle;
    default:
      return std::nullopt;
  }
}

std::optional<PointerButton> ButtonFromMouseId(int id) {
  switch (id) {
    case PointerEventData::kMouseLeftId:
      return PointerButton::Left;
    case PointerEventData::kMouseRightId:
      return PointerButton::Right;
    case PointerEventData::kMouseMiddleId:
      return PointerButton::Middle;
    default:
      return std::nullopt;
  }
}

// Guards every array access made with a caller's button number; a bad number reads as not pressed.
bool ValidButton(int button) { return button >= 0 && button < InputSystem::kMouseButtonCount; }

// A stick past half way reads as the d-pad pressed that way.
constexpr float kStickThreshold = 0.5f;
// SDL axis values run from -32768 to 32767, so the lowest one scales to just below -1; ApplyPad
// clamps it.
constexpr float kAxisScale = 1.f / 32767.f;

}  // namespace

// With polling off, SDL events are neither read nor is SDL text input switched on or off; input
// then comes from the queue alone.
InputSystem::InputSystem(bool pollSdlEvents) : pollSdl_(pollSdlEvents) {}

InputSystem* InputSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().Find<InputSystem>() : nullptr;
}

// The order matters: edges are cleared before events set new ones, and touches and pads are
// finished only once every event has been applied. A handler called during Apply still sees last
// frame's touch list and pad state.
void InputSystem::BeginFrame(Engine& engine) {
  StartFrame();
  // Events injected since the last frame are already in the queue, so they are applied ahead of
  // what SDL delivers now.
  if (pollSdl_) PollSdl();
  // Handlers may inject while we apply (a text field echoing a key); those wait a frame.
  std::vector<InputEvent> events;
  events.swap(queue_);
  for (auto& e : events) Apply(e, engine);
  FinishTouches();
  FinishPads();
}

// The pad records own their SDL controllers, so each is closed before the records go. Injected
// pads have none to close.
void InputSystem::Shutdown(Engine&) {
  for (auto& [id, pad] : pads_) {
    if (pad.controller) SDL_GameControllerClose(pad.controller);
  }
  pads_.clear();
}

// Drops what belongs to one frame only. Held keys, buttons and pad controls stay, because later
// presses and releases are judged against them.
void InputSystem::StartFrame() {
  down_.clear();
  up_.clear();
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  mouseDelta_ = {0.f, 0.f};
  scroll_ = {0.f, 0.f};
  padDown_.reset();
  padUp_.reset();
  padPressedInFrame_.reset();
  // A lifted touch is removed here, one frame late, so that the whole previous frame could read
  // its Ended or Canceled phase. Its finger id becomes free at this point too.
  std::erase_if(touchRecords_, [](const TouchRecord& r) { return r.ended; });
  for (auto& record : touchRecords_) {
    record.touch.deltaPosition = {0.f, 0.f};
    record.touch.beganThisFrame = false;
  }
}

void InputSystem::PollSdl() {
  // Without SDL's event subsystem there is nothing to read. The pad attempt below is then put off,
  // not used up.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  if (!padSubsystemTried_) {
    // Pads already plugged in arrive as device-added events after this.
    padSubsystemTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
      Log::Warning("Input: no gamepads ({})", SDL_GetError());
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) QueueSdlEvent(event);
}

// The text receiver is looked up per event, so if a handler moves the focus, the next text event
// in the same frame goes to the new receiver. With no live receiver the text is dropped.
void InputSystem::Apply(const InputEvent& event, Engine& engine) {
  switch (event.kind) {
    case InputEvent::Kind::Key:
      ApplyKey(event);
      break;
    case InputEvent::Kind::Touch:
      ApplyTouch(event);
      break;
    case InputEvent::Kind::MouseButton:
      ApplyMouseButton(event.button, event.down, event.position);
      break;
    case InputEvent::Kind::MouseMove:
      ApplyMouseMove(event.position);
      break;
    case InputEvent::Kind::Scroll:
      // Several wheel events in one frame add up: notches of 1 and 2 read as 3.
      scroll_ += event.scroll;
      mousePresent_ = true;
      break;
    case InputEvent::Kind::Text:
      if (auto* receiver = LiveTextReceiver()) receiver->OnTextInput(event.text);
      break;
    case InputEvent::Kind::TextEditing:
      if (auto* receiver = LiveTextReceiver())
        receiver->OnTextEditing(event.text, event.cursor, event.selectionLength);
      break;
    case InputEvent::Kind::Quit:
      engine.RequestQuit();
      break;
    case InputEvent::Kind::Window:
      if (windowListener_) windowListener_(event.window);
      break;
    case InputEvent::Kind::PadButton:
    case InputEvent::Kind::PadAxis:
    case InputEvent::Kind::PadAdded:
    case InputEvent::Kind::PadRemoved:
      ApplyPad(event);
      break;
  }
}

void InputSystem::ApplyPad(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PadAdded:
      if (event.padFromSdl) {
        OpenSdlPad(event.padId);
      } else {
        // An injected pad gets a record without an SDL controller; adding the same id again leaves
        // the existing record untouched.
        pads_.try_emplace(event.padId);
      }
      return;
    case InputEvent::Kind::PadRemoved:
      ClosePad(event.padId);
      return;
    case InputEvent::Kind::PadButton: {
      auto it = pads_.find(event.padId);
      // Events for a pad that was never added or is already removed are ignored, as are controls
      // that would fall outside the bitset.
      if (it == pads_.end() || event.padControl < 0 || event.padControl >= PadNames::kCount) return;
      it->second.buttons.set(static_cast<std::size_t>(event.padControl), event.down);
      // Remembered separately because a release later in the same frame clears the button bit, and
      // FinishPads would otherwise miss the press.
      if (event.down) padPressedInFrame_.set(static_cast<std::size_t>(event.padControl));
      return;
    }
    case InputEvent::Kind::PadAxis: {
      auto it = pads_.find(event.padId);
      if (it == pads_.end() || event.padAxis < 0 || event.padAxis > 1) return;
      it->second.stick[event.padAxis] = std::clamp(event.padValue, -1.f, 1.f);
      return;
    }
    default:
      return;
  }
}

// A device index is only good for opening the pad. Later SDL events name it by joystick instance
// id, so the record is stored under that id.
void InputSystem::OpenSdlPad(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning("Input: gamepad {} cannot be opened ({})", deviceIndex, SDL_GetError());
    return;
  }
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (pads_.count(id)) {
    // SDL counts opens of the same controller, so this close only undoes the extra open and the
    // stored handle stays valid.
    SDL_GameControllerClose(controller);  // already open: SDL can report a pad twice
    return;
  }
  pads_[id].controller = controller;
  const char* name = SDL_GameControllerName(controller);
  Log::Info("Input: gamepad '{}' connected", name ? name : "unknown");
}

// Erasing the record also releases whatever the pad held: FinishPads no longer finds those
// controls and reports them as up, unless another pad holds them.
void InputSystem::ClosePad(int pad) {
  auto it = pads_.find(pad);
  if (it == pads_.end()) return;
  if (it->second.controller) {
    SDL_GameControllerClose(it->second.controller);
    Log::Info("Input: a gamepad was disconnected");
  }
  pads_.erase(it);
}

// Merges all pads into one set, so a control counts as held while at least one pad holds it. The
// stick sets d-pad bits here without touching the button bits, so letting go of the stick cannot
// release a real d-pad press.
std::bitset<PadNames::kCount> InputSystem::PadHeldNow() const {
  std::bitset<PadNames::kCount> held;
  for (const auto& [id, pad] : pads_) {
    held |= pad.buttons;
    if (pad.stick.x <= -kStickThreshold) held.set(PadNames::kLeft);
    if (pad.stick.x >= kStickThreshold) held.set(PadNames::kRight);
    // Stick y is stored pointing down, as SDL gives it, so a negative value means up.
    if (pad.stick.y <= -kStickThreshold) held.set(PadNames::kUp);
    if (pad.stick.y >= kStickThreshold) held.set(PadNames::kDown);
  }
  return held;
}

// As keys: a control pressed and released within one frame reads as down for it.
void InputSystem::FinishPads() {
  const std::bitset<PadNames::kCount> now = PadHeldNow();
  // For a press and release inside one frame, the control is absent from both now and padHeld_ but
  // present in padPressedInFrame_, so down and up are both set and held stays clear.
  padDown_ = (now & ~padHeld_) | padPressedInFrame_;
  padUp_ = (padHeld_ & ~now) | (padPressedInFrame_ & ~now);
  // Must come last, since both edges above compare against the previous frame's value.
  padHeld_ = now;
}

// The stick pushed furthest wins, so an idle second pad does not pull the result to zero. On a tie
// the first one met is kept, and without pads the result is zero. The y axis is flipped to point
// up: a stored (0, -0.8) returns (0, 0.8).
glm::vec2 InputSystem::padStick() const {
  glm::vec2 best{0.f, 0.f};
  for (const auto& [id, pad] : pads_) {
    if (glm::length(pad.stick) > glm::length(best)) best = pad.stick;
  }
  return {best.x, -best.y};
}

// A key going down counts as pressed once; auto-repeats never touch the held or down sets but
// still reach the text receiver, so holding a key keeps acting in a text field. A release counts
// only for a key known to be held.
void InputSystem::ApplyKey(const InputEvent& event) {
  int code = event.scancode;
  if (event.down) {
    bool fresh = !event.repeat && !held_.count(code);
    if (fresh) {
      held_.insert(code);
      down_.insert(code);
      MaybeToggleFullscreen(event.scancode);
    }
    const std::string& name = KeyNames::NameOf(event.scancode);
    if (!name.empty() && (fresh || event.repeat)) {
      if (auto* receiver = LiveTextReceiver()) receiver->OnKey(name, event.repeat);
    }
  } else if (held_.erase(code)) {
    up_.insert(code);
  }
}

// Called for fresh presses only, so holding the keys does not flip the mode again and again. Alt
// is read from held_, which means it has to go down before Return.
void InputSystem::MaybeToggleFullscreen(SDL_Scancode scancode) {
  bool altHeld = held_.count(SDL_SCANCODE_LALT) || held_.count(SDL_SCANCODE_RALT);
  bool altReturn =
      altHeld && (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER);
  if ((scancode == SDL_SCANCODE_F11 || altReturn) && fullscreenToggle_) fullscreenToggle_();
}

// A touch is tracked from Began on; other phases for an unknown finger do nothing. An unknown SDL
// finger resolves to a free id, which by definition has no record.
void InputSystem::ApplyTouch(const InputEvent& event) {
  int id = ResolveFingerId(event);
  TouchRecord* record = FindTouch(id);
  switch (event.phase) {
    case TouchPhase::Began:
      if (record) {
        // Down again on a finger already known (or lifted this frame): it continues.
        record->ended = false;
        record->canceled = false;
      } else {
        TouchRecord fresh;
        fresh.touch.fingerId = id;
        fresh.touch.position = event.position;
        fresh.touch.pressPosition = event.position;
        fresh.touch.beganThisFrame = true;
        fresh.fromSdl = event.fromSdlFinger;
        fresh.sdlFinger = event.sdlFinger;
        touchRecords_.push_back(fresh);
        // Position and press position are already equal, so the delta below is skipped and stays
        // zero.
        return;
      }
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (!record) return;
      // Only marked, not erased: the record has to last through this frame so that the end can be
      // reported.
      record->ended = true;
      record->canceled = event.phase == TouchPhase::Canceled;
      break;
  }
  if (!record || event.phase == TouchPhase::Stationary) return;
  // Steps within a frame add up to the net movement: x going from 10 to 14 and then to 11 gives 4
  // - 3 = 1.
  record->touch.deltaPosition += event.position - record->touch.position;
  record->touch.position = event.position;
}

// Picks one phase per touch by priority: ended, began, moved, stationary. A tap that starts and
// ends within one frame reads as Ended with beganThisFrame still true, and a finger that moves
// away and back in one frame reads as Stationary.
void InputSystem::FinishTouches() {
  touches_.clear();
  for (auto& record : touchRecords_) {
    Touch touch = record.touch;
    if (record.ended) {
      touch.phase = record.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    } else if (touch.beganThisFrame) {
      touch.phase = TouchPhase::Began;
    } else if (touch.deltaPosition != glm::vec2(0.f, 0.f)) {
      touch.phase = TouchPhase::Moved;
    } else {
      touch.phase = TouchPhase::Stationary;
    }
    touches_.push_back(touch);
  }
}

// The position is applied first, so the travel to the click counts in this frame's delta. A second
// down without an up is ignored and keeps the first press position. A click within one frame sets
// both the down and the up flag.
void InputSystem::ApplyMouseButton(PointerButton button, bool down, glm::vec2 position) {
  ApplyMouseMove(position);
  int i = ButtonIndex(button);
  if (down && !mouseHeld_[i]) {
    mouseHeld_[i] = true;
    mouseDown_[i] = true;
    mousePress_[i] = position;
  } else if (!down && mouseHeld_[i]) {
    mouseHeld_[i] = false;
    mouseUp_[i] = true;
  }
}

void InputSystem::ApplyMouseMove(glm::vec2 position) {
  // Until the mouse has been seen there is no earlier position to measure from, so no jump is
  // reported.
  if (mousePresent_) mouseDelta_ += position - mousePosition_;
  mousePosition_ = position;
  mousePresent_ = true;
}

InputSystem::TouchRecord* InputSystem::FindTouch(int fingerId) {
  for (auto& record : touchRecords_) {
    if (record.touch.fingerId == fingerId) return &record;
  }
  return nullptr;
}

// Gives an SDL finger the same small id for as long as its record lives. Injected touches bring
// their own id.
int InputSystem::ResolveFingerId(const InputEvent& event) {
  if (!event.fromSdlFinger) return event.fingerId;
  for (auto& record : touchRecords_) {
    if (record.fromSdl && record.sdlFinger == event.sdlFinger) return record.touch.fingerId;
  }
  return LowestFreeFingerId();
}

// Ids are reused: with fingers 0 and 1 down, lifting 0 lets a finger that lands next frame become
// 0 again. Within the same frame the lifted id is still taken, so a new finger gets 2.
int InputSystem::LowestFreeFingerId() const {
  for (int id = 0;; ++id) {
    bool used = std::any_of(touchRecords_.begin(), touchRecords_.end(),
                            [id](const TouchRecord& r) { return r.touch.fingerId == id; });
    if (!used) return id;
  }
}

// A disabled or inactive component keeps the focus but receives nothing until it is active again.
ITextReceiver* InputSystem::LiveTextReceiver() const {
  Component* c = textFocus_.get();
  if (!c || !c->isActiveAndEnabled()) return nullptr;
  return dynamic_cast<ITextReceiver*>(c);
}

// ---- queries ----------------------------------------------------------------------

std::optional<SDL_Scancode> InputSystem::Lookup(const std::string& name) const {
  // Each unknown name is logged once, since game code tends to ask for the same key every frame.
  auto code = KeyNames::ScancodeOf(name);
  if (!code && warnedNames_.insert(name).second) Log::Warning("Input: unknown key name '{}'", name);
  return code;
}

bool InputSystem::GetKey(const std::string& name) const {
  // Gamepad names are tried first, here and in the two queries below, so they never reach the
  // unknown key warning. Adding the down set makes a tap shorter than a frame still read as held
  // for that frame.
  if (auto control = PadNames::ControlOf(name))
    return (padHeld_ | padDown_).test(static_cast<std::size_t>(*control));
  auto code = Lookup(name);
  return code && (held_.count(*code) || down_.count(*code));
}

bool InputSystem::GetKeyDown(const std::string& name) const {
  if (auto control = PadNames::ControlOf(name))
    return padDown_.test(static_cast<std::size_t>(*control));
  auto code = Lookup(name);
  return code && down_.count(*code);
}

bool InputSystem::GetKeyUp(const std::string& name) const {
  if (auto control = PadNames::ControlOf(name))
    return padUp_.test(static_cast<std::size_t>(*control));
  auto code = Lookup(name);
  return code && up_.count(*code);
}

bool InputSystem::GetMouseButton(int button) const {
  return ValidButton(button) && (mouseHeld_[button] || mouseDown_[button]);
}
bool InputSystem::GetMouseButtonDown(int button) const {
  return ValidButton(button) && mouseDown_[button];
}
bool InputSystem::GetMouseButtonUp(int button) const {
  return ValidButton(button) && mouseUp_[button];
}

// The press position stays after the release, until the button goes down again. An invalid button
// gives the current mouse position.
glm::vec2 InputSystem::mousePressPosition(int button) const {
  return ValidButton(button) ? mousePress_[button] : mousePosition_;
}

// The reference points into a list that the next BeginFrame rebuilds, so copy the touch to keep it
// longer. A bad index yields a shared default touch.
const Touch& InputSystem::GetTouch(int index) const {
  static const Touch none;
  if (index < 0 || index >= touchCount()) {
    Log::Error("Input: GetTouch({}) out of range (touchCount {})", index, touchCount());
    return none;
  }
  return touches_[index];
}

bool InputSystem::SetTextFocus(Component* receiver) {
  if (!receiver) {
    ClearTextFocus();
    return true;
  }
  // Checked before anything changes, so a refused component leaves the current focus as it was.
  if (!dynamic_cast<ITextReceiver*>(receiver)) {
    std::string owner = receiver->gameObject() ? receiver->gameObject()->Path() : receiver->name();
    Log::Error("Input: a component on '{}' cannot take text focus (not a text receiver)", owner);
    return false;
  }
  textFocus_.Reset(receiver);
  // SDL sends text and composition events only while text input is started, and it needs the video
  // subsystem for that.
  if (pollSdl_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
  return true;
}

void InputSystem::ClearTextFocus(Component* receiver) {
  // A field that passes itself can only give up its own focus; if another field has taken over
  // meanwhile, nothing happens. Null clears the focus whoever holds it.
  if (receiver && textFocus_.get() != receiver) return;
  textFocus_.Reset();
  if (pollSdl_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

// ---- injection ----------------------------------------------------------------------

bool InputSystem::InjectKey(const std::string& name, bool down) {
  auto code = KeyNames::ScancodeOf(name);
  if (!code) {
    Log::Error("Input: cannot inject unknown key '{}'", name);
    return false;
  }
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.scancode = *code;
  e.down = down;
  // Queued as a fresh press, never as an auto-repeat. True means the name was known, not that the
  // key has taken effect yet.
  queue_.push_back(e);
  return true;
}

// Negative ids stand for mouse buttons and are translated into mouse events; ids from 0 up are
// touches. For the mouse, Canceled releases the button just like Ended, and Stationary queues
// nothing.
void InputSystem::InjectPointer(int id, TouchPhase phase, glm::vec2 position) {
  if (id < 0) {
    auto button = ButtonFromMouseId(id);
    if (!button) {
      Log::Error("Input: no pointer has id {}", id);
      return;
    }
    if (phase == TouchPhase::Began) InjectMouseButton(*button, true, position);
    if (phase == TouchPhase::Moved) InjectMouseMove(position);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
      InjectMouseButton(*button, false, position);
    return;
  }
  InputEvent e;
  e.kind = InputEvent::Kind::Touch;
  e.fingerId = id;
  e.phase = phase;
  e.position = position;
  queue_.push_back(e);
}

void InputSystem::InjectPadConnected(int pad, bool connected) {
  InputEvent e;
  // padFromSdl stays false, so applying the event creates a bare record and opens no SDL device.
  e.kind = connected ? InputEvent::Kind::PadAdded : InputEvent::Kind::PadRemoved;
  e.padId = pad;
  queue_.push_back(e);
}

// Only the name is checked here. The pad itself is looked up when the event is applied, so connect
// it first or the press is dropped.
bool InputSystem::InjectPadButton(int pad, const std::string& name, bool down) {
  auto control = PadNames::ControlOf(name);
  if (!control) {
    Log::Error("Input: cannot inject unknown gamepad control '{}'", name);
    return false;
  }
  InputEvent e;
  e.kind = InputEvent::Kind::PadButton;
  e.padId = pad;
  e.padControl = *control;
  e.down = down;
  queue_.push_back(e);
  return true;
}

void InputSystem::InjectPadStick(int pad, glm::vec2 stick) {
  for (int axis = 0; axis < 2; ++axis) {
    InputEvent e;
    e.kind = InputEvent::Kind::PadAxis;
    e.padId = pad;
    e.padAxis = axis;
    // Callers give y up while records keep SDL's y down, so the sign is turned here and turned
    // back by padStick. A stick of (0, 0.7) is stored as -0.7, which also reads as d-pad up.
    e.padValue = axis == 0 ? stick.x : -stick.y;
    queue_.push_back(e);
  }
}

void InputSystem::InjectMouseButton(PointerButton button, bool down, glm::vec2 position) {
  InputEvent e;
  e.kind = InputEvent::Kind::MouseButton;
  e.button = button;
  e.down = down;
  e.position = position;
  queue_.push_back(e);
}

void InputSystem::InjectMouseMove(glm::vec2 position) {
  InputEvent e;
  e.kind = InputEvent::Kind::MouseMove;
  e.position = position;
  queue_.push_back(e);
}

void InputSystem::InjectScroll(glm::vec2 notches) {
  InputEvent e;
  e.kind = InputEvent::Kind::Scroll;
  e.scroll = notches;
  queue_.push_back(e);
}

void InputSystem::InjectText(const std::string& text) {
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  e.text = text;
  queue_.push_back(e);
}

void InputSystem::InjectTextEditing(const std::string& composition, int cursor,
                                    int selectionLength) {
  InputEvent e;
  e.kind = InputEvent::Kind::TextEditing;
  e.text = composition;
  e.cursor = cursor;
  e.selectionLength = selectionLength;
  queue_.push_back(e);
}

// ---- SDL source -----------------------------------------------------------------------

glm::vec2 InputSystem::WindowToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize,
                                      glm::ivec2 screenSize) {
  // Window points and screen pixels can differ in scale, for example on high-density displays.
  // With an 800x600 window on a 1600x1200 screen, (200, 150) scales to (400, 300) and, with y
  // turned upwards, becomes (400, 900). An empty window keeps a scale of 1, avoiding a division by
  // zero.
  glm::vec2 scale{1.f, 1.f};
  if (windowSize.x > 0 && windowSize.y > 0) scale = glm::vec2(screenSize) / glm::vec2(windowSize);
  glm::vec2 scaled = windowPoint * scale;
  return {scaled.x, static_cast<float>(screenSize.y) - scaled.y};
}

// SDL gives fingers as fractions of the window with y down, so no window size is needed: (0.25,
// 0.25) on 1600x1200 gives (400, 900).
glm::vec2 InputSystem::TouchToScreen(glm::vec2 normalized, glm::ivec2 screenSize) {
  return {normalized.x * static_cast<float>(screenSize.x),
          (1.f - normalized.y) * static_cast<float>(screenSize.y)};
}

glm::ivec2 InputSystem::WindowSizeOf(std::uint32_t windowId) {
  // Without a window (tests feeding events) window points are screen pixels.
  glm::ivec2 size = ScreenSize();
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    // If the window no longer exists, the screen size stays in place and the scale becomes 1.
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(w, &size.x, &size.y);
  }
  return size;
}

// Translates only and changes no input state, so SDL events are applied in one order with injected
// ones. Events that are not used return early and never enter the queue.
void InputSystem::QueueSdlEvent(const SDL_Event& event) {
  InputEvent e;
  switch (event.type) {
    case SDL_QUIT:
      e.kind = InputEvent::Kind::Quit;
      break;
    case SDL_WINDOWEVENT:
    case SDL_RENDER_TARGETS_RESET:  // the renderer's textures are lost: the window listener
                                    // rebuilds them
    case SDL_RENDER_DEVICE_RESET:
      e.kind = InputEvent::Kind::Window;
      e.window = event;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      e.kind = InputEvent::Kind::Key;
      e.scancode = event.key.keysym.scancode;
      e.down = event.type == SDL_KEYDOWN;
      e.repeat = event.key.repeat != 0;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL mirrors touches as mouse events; the touch events already carry them.
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      auto button = ButtonFromSdl(event.button.button);
      if (!button) return;
      e.kind = InputEvent::Kind::MouseButton;
      e.button = *button;
      e.down = event.type == SDL_MOUSEBUTTONDOWN;
      e.position =
          WindowToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                         WindowSizeOf(event.button.windowID), ScreenSize());
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      e.kind = InputEvent::Kind::MouseMove;
      e.position =
          WindowToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                         WindowSizeOf(event.motion.windowID), ScreenSize());
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      // With natural scrolling SDL reports the wheel reversed; undoing it keeps +y meaning away
      // from the user.
      float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      e.kind = InputEvent::Kind::Scroll;
      e.scroll = glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      e.kind = InputEvent::Kind::Touch;
      e.fromSdlFinger = true;
      // Finger ids may repeat across touch devices, so the device id is mixed in: finger 0 gives
      // 1000003 on device 1 and 2000006 on device 2.
      e.sdlFinger = static_cast<std::int64_t>(event.tfinger.touchId) * 1000003 ^
                    static_cast<std::int64_t>(event.tfinger.fingerId);
      e.phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                             : TouchPhase::Moved;
      e.position = TouchToScreen({event.tfinger.x, event.tfinger.y}, ScreenSize());
      break;
    case SDL_CONTROLLERDEVICEADDED:
      e.kind = InputEvent::Kind::PadAdded;
      e.padFromSdl = true;
      // Here SDL passes a device index, while in the removed, button and axis events below it
      // passes the instance id. The flag above tells ApplyPad to open the device and find that id.
      e.padId = event.cdevice.which;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      e.kind = InputEvent::Kind::PadRemoved;
      e.padId = event.cdevice.which;
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      e.kind = InputEvent::Kind::PadButton;
      e.padId = event.cbutton.which;
      e.padControl = event.cbutton.button;
      e.down = event.type == SDL_CONTROLLERBUTTONDOWN;
      break;
    case SDL_CONTROLLERAXISMOTION:
      // Only the left stick is followed; the right stick and the triggers are dropped.
      if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX &&
          event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY)
        return;
      e.kind = InputEvent::Kind::PadAxis;
      e.padId = event.caxis.which;
      e.padAxis = event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1;
      e.padValue = static_cast<float>(event.caxis.value) * kAxisScale;
      break;
    case SDL_TEXTINPUT:
      e.kind = InputEvent::Kind::Text;
      e.text = event.text.text;
      break;
    case SDL_TEXTEDITING:
      e.kind = InputEvent::Kind::TextEditing;
      e.text = event.edit.text;
      e.cursor = event.edit.start;
      e.selectionLength = event.edit.length;
      break;
    default:
      return;
  }
  queue_.push_back(std::move(e));
}

}  // namespace engine
