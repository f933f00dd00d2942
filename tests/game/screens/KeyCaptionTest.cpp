// Key names on the settings screen in the player's language, read before any scene
// holds a Localization (so from the language file of the stored choice).
#include <gtest/gtest.h>

#include <cctype>

#include "core/CoreTestSupport.h"
#include "core/GameText.h"
#include "core/Localization.h"
#include "engine/input/KeyNames.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/screens/KeyCaption.h"

namespace {

TEST(KeyCaption, NamesKeysInThePlayersLanguage) {
  coretest::CleanState state;
  struct Case {
    const char* language;  // stored under "systemLanguage"
    const char* key;
    const char* caption;
  };
  const Case cases[] = {
      {"Spanish", "Left", "Flecha izquierda"},
      {"Spanish", "Space", "Espacio"},
      {"Chinese", "Left", "←键"},
      {"Chinese", "Space", "空格键"},
      {"ChineseTraditional", "Space", "空白鍵"},
      {"English", "Return", "Enter"},
      {"Spanish", "Keypad7", "7 del teclado numérico"},
      {"Chinese", "Keypad0", "小键盘0"},
      // Letters, digits and F-keys read as their keycaps.
      {"Chinese", "S", "S"},
      {"Spanish", "F5", "F5"},
  };
  for (const Case& c : cases) {
    engine::PlayerPrefs::Instance().SetString(Localization::kLanguageKey, c.language);
    EXPECT_EQ(KeyCaption::Of(c.key), c.caption) << c.language << " " << c.key;
  }
}

TEST(KeyCaption, EveryNamedKeyHasAWordInEveryLanguage) {
  coretest::CleanState state;
  for (const char* language : {"English", "Spanish", "Chinese", "ChineseTraditional"}) {
    engine::PlayerPrefs::Instance().SetString(Localization::kLanguageKey, language);
    for (const std::string& name : engine::KeyNames::AllNames()) {
      const bool keycap =
          name.size() == 1 || (name[0] == 'F' && name.size() <= 3 && std::isdigit(name[1]));
      const bool keypadDigit = name.size() == 7 && name.starts_with("Keypad");
      if (keycap || keypadDigit) continue;
      EXPECT_FALSE(GameText::Get("key_" + name).empty()) << language << ": no word for " << name;
    }
  }
}

}  // namespace
