#pragma once
// The two ad formats of the desktop ad network.
enum class SimAdFormat { Interstitial, RewardedVideo };

inline const char* ToString(SimAdFormat format) {
  return format == SimAdFormat::Interstitial ? "interstitial" : "rewarded video";
}
