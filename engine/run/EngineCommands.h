#pragma once
// The engine-level driver commands (docs/driver.md): start, wait, frames, quit,
// prefs, key, hold, press, click, tap, touch, drag, circle, shake, screenshot and
// the expectations active, text and pref.
#include <string>

namespace engine {

class ScriptDriver;

class EngineCommands {
 public:
  // `screenshotDir`: where "screenshot NAME" writes NAME.png (empty: refused).
  static void Register(ScriptDriver& driver, const std::string& screenshotDir = "");
};

}  // namespace engine
