/*
 * Names a key for the player: "Keypad7" becomes the "key_Keypad" text formatted with 7, other keys
 * use their own "key_" text or, if that is empty, the engine's name.
 */
#include "game/screens/KeyCaption.h"

#include <string_view>

#include "core/GameText.h"

std::string KeyCaption::Of(const std::string& keyName) {
  constexpr std::string_view kKeypad = "Keypad";
  // Exactly one character may follow the prefix, so a name like "KeypadEnter" goes to the plain
  // lookup.
  const std::string digit = keyName.size() == kKeypad.size() + 1 && keyName.starts_with(kKeypad)
                                ? keyName.substr(kKeypad.size())
                                : std::string();
  if (!digit.empty() && digit[0] >= '0' && digit[0] <= '9')
    return GameText::Format("key_Keypad", digit);
  const std::string word = GameText::Get("key_" + keyName);
  return word.empty() ? keyName : word;
}
