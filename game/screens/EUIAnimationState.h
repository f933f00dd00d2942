#pragma once
// State of the animated menu character on the menu backdrop (32-bit). GameCtrl's
// ShowUIBG sets Move for the start screen and Down for the level select.
#include <cstdint>

enum class EUIAnimationState : std::int32_t { Idle = 0, Move = 1, Down = 2, Jump = 3 };
