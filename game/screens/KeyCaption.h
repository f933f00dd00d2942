#pragma once
// How a key is named to the player: the language's word for it ("key_Space": "Espacio",
// "空格键"; "key_Keypad" for the keypad digits), else the engine's name, which for
// letters, digits and F-keys is what the keycap shows.
#include <string>

class KeyCaption {
 public:
  KeyCaption() = delete;

  static std::string Of(const std::string& keyName);
};
