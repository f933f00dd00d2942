#pragma once
// Values for Screen::SetSleepTimeout (engine/render/Screen.h), which stores the
// setting; positive values are seconds.
namespace engine {

struct SleepTimeout {
  static constexpr int NeverSleep = -1;     // keep the display on while the game runs
  static constexpr int SystemSetting = -2;  // let the device decide
};

}  // namespace engine
