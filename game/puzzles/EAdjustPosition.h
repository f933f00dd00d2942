#pragma once
// Which screen edge an AdjustPosition pins its object to. 32-bit; registered as the
// data enum "EAdjustPosition".
#include <cstdint>

enum class EAdjustPosition : std::int32_t {
  TOP = 0,
  BOTTOM = 1,
  LEFT = 2,
  RIGHT = 3,
};
