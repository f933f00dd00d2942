#pragma once
// What a transfer code carries from one install to another: the progress (the highest
// unlocked level; one past the last level is the finished game) and the player's
// settings. Keys are left out: they belong to the keyboard at hand.
#include <cstdint>

#include "engine/platform/SystemLanguage.h"

struct TransferState {
  std::int32_t level = 1;
  int musicPercent = 100;
  int effectsPercent = 100;
  bool soundOn = true;
  bool reducedShake = false;
  bool leftHanded = false;
  int buttonSize = 1;                                                 // 0 small, 1 normal, 2 large
  int buttonOpacity = 100;                                            // percent, 20..100
  engine::SystemLanguage language = engine::SystemLanguage::Unknown;  // Unknown: not chosen

  bool operator==(const TransferState&) const = default;
};
