#pragma once
// The names keys are known by (in code, data and driver scripts) and the SDL keys
// behind them. Keys are physical positions (scancodes), so W/A/S/D stay under the
// left hand on every keyboard layout.
//
// Names: Left Right Up Down, A..Z, 0..9, Space Return Escape Backspace Tab Delete
// Insert Home End PageUp PageDown, LeftShift RightShift LeftControl RightControl
// LeftAlt RightAlt, F1..F12, Minus Equals Comma Period Slash, Keypad0..Keypad9,
// KeypadEnter. Lookup ignores case and accepts the aliases LeftArrow/RightArrow/
// UpArrow/DownArrow, Alpha0..Alpha9, Enter and Esc.
#include <SDL2/SDL_scancode.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {

class KeyNames {
 public:
  static bool IsKnownKey(const std::string& name);
  // The scancode of a name (aliases and any case accepted); nullopt when unknown.
  static std::optional<SDL_Scancode> ScancodeOf(const std::string& name);
  // The canonical name of a scancode; empty for keys without a name.
  static const std::string& NameOf(SDL_Scancode scancode);
  // Every canonical name, in table order.
  static std::vector<std::string> AllNames();
};

}  // namespace engine
