#pragma once
// Anchor points of a panel on the screen. Part of the framework; no code uses it yet.
#include <cstdint>

enum class EAnchor : std::int32_t {
  Top = 0,
  TopLeft = 1,
  TopRight = 2,
  Center = 3,
  CenterLeft = 4,
  CenterRight = 5,
  Bottom = 6,
  BottomLeft = 7,
  BottomRight = 8,
};
