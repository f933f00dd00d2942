#pragma once
// A dialog screen of the play screen that level content may reach: the pause screen
// or the tip (hint) screen. 32-bit; registered as the data enum "EPanelScreen".
#include <cstdint>

enum class EPanelScreen : std::int32_t {
  PausePanel = 0,
  TipPanel = 1,
};
