/*
 * Runs a caller-held countdown: from level 2 on, a count of 2 gives false, false, true.
 */
#include "game/flow/InterstitialPacing.h"

bool InterstitialPacing::CountResult(std::int32_t levelId, std::int32_t& countDown) {
  if (levelId < kFirstLevelWithAds || countDown > 0) {
    --countDown;
    return false;
  }
  countDown = kResultsBetween;
  return true;
}
