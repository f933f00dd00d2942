#pragma once
// State of the game scene, kept by GameCtrl and read by the unit and the level
// scripts. 32-bit; the numeric values appear in data and logs.
#include <cstdint>

enum class EGameState : std::int32_t {
  None = 0,      // before the controller has started
  Menu = 1,      // a menu or result screen is in front; the unit ignores movement input
  Game = 2,      // a level is being played
  GameOver = 3,  // a level script has decided the attempt; further results are ignored
};

// "None", "Menu", "Game", "GameOver"; "?" for a value outside the enumeration.
const char* ToString(EGameState state);
