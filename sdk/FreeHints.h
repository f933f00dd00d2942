#pragma once
// Free hints won through gift codes: a stored count ("freeHintCount") that the tip
// screen offers before the video. A redeemed gift named kGiftName adds its number;
// any other gift name grants nothing here (its name is still shown to the player).
#include <cstdint>
#include <string>

#include "sdk/giftcode/GCResponseData.h"

class FreeHints {
 public:
  FreeHints() = delete;

  static constexpr const char* kPrefKey = "freeHintCount";
  static constexpr const char* kGiftName = "free_hint";
  static constexpr std::int32_t kMaxCount = 99;

  static std::int32_t Count();
  // Adds up to kMaxCount; a number below 1 adds nothing. Returns what was added.
  static std::int32_t Add(std::int32_t number);
  // Takes one; false when there is none.
  static bool UseOne();
  // Grants what a redeemed gift holds and returns the text for the player.
  static std::string Redeem(const GCResponseData& gift);
};
