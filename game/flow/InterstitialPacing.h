#pragma once
// How often a result makes an interstitial due: never after the first level, and
// from the second level on one result in every three, the first at the third result
// of a run. The due interstitial is shown as the player leaves the result screen.
#include <cstdint>

class InterstitialPacing {
 public:
  // Results that pass without an interstitial after one became due.
  static constexpr std::int32_t kResultsBetween = 2;
  // The first level whose result can make one due.
  static constexpr std::int32_t kFirstLevelWithAds = 2;

  // Counts one result of `levelId` on `countDown` (results still to pass; it may go
  // below 0 on the first level). True when this result makes one due; the count then
  // starts again.
  static bool CountResult(std::int32_t levelId, std::int32_t& countDown);
};
