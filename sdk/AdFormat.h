#pragma once
// The two ad formats the game asks any ad SDK for.
enum class AdFormat { Interstitial, RewardedVideo };

inline const char* ToString(AdFormat format) {
  return format == AdFormat::Interstitial ? "interstitial" : "rewarded video";
}
