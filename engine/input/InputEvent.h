#pragma once
// One raw input happening, queued by the SDL event source or by injection and
// applied in order at the next BeginFrame.
#include <SDL2/SDL.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/input/PointerButton.h"
#include "engine/input/TouchPhase.h"

namespace engine {

struct InputEvent {
  enum class Kind {
    Key,
    Touch,
    MouseButton,
    MouseMove,
    Scroll,
    Text,
    TextEditing,
    Quit,
    Window,
    PadButton,
    PadAxis,
    PadAdded,
    PadRemoved
  };

  Kind kind = Kind::Key;
  // Key
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
  bool down = false;    // Key and MouseButton
  bool repeat = false;  // Key: auto-repeat while held
  // Touch: the finger id, or the SDL finger behind it (mapped to the lowest free id).
  int fingerId = 0;
  bool fromSdlFinger = false;
  std::int64_t sdlFinger = 0;
  TouchPhase phase = TouchPhase::Began;
  // MouseButton
  PointerButton button = PointerButton::Left;
  glm::vec2 position{0.f, 0.f};  // Touch, MouseButton, MouseMove: screen pixels
  glm::vec2 scroll{0.f, 0.f};    // Scroll: wheel notches, +y away from the user
  // Text (committed), TextEditing (composition with cursor and selection length)
  std::string text;
  int cursor = 0;
  int selectionLength = 0;
  // Window: the SDL window event as it came
  SDL_Event window{};
  // Pad*: the pad (SDL joystick instance id, or the SDL device index for PadAdded from
  // SDL; negative for injected pads), its control (PadNames) or left-stick axis (0 x,
  // 1 y, y down as SDL gives it) and the axis value in -1..1. `down` for PadButton.
  int padId = 0;
  int padControl = 0;
  int padAxis = 0;
  float padValue = 0.f;
  bool padFromSdl = false;
};

}  // namespace engine
