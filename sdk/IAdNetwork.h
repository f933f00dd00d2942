#pragma once
// What the SDK hub asks of an advertising network adapter. Every call is made on the
// main thread; a network that completes later must come back to the main thread
// before it runs the callback.
#include <string>

#include "sdk/RewardVideoCallBack.h"

class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  // Name used in logs and driver lines ("TopOn", "Admob", ...).
  virtual std::string AdNetworkName() const = 0;
  virtual void LoadRewardVideo() = 0;
  // `callBack` runs once if the player earns the reward; never on an early close or
  // when nothing could be shown.
  virtual void ShowRewardVideo(RewardVideoCallBack callBack) = 0;
  virtual void LoadInterAd() = 0;
  virtual void ShowInterAd() = 0;
  // Rewarded-video loads that failed (error or no fill) since the last one that
  // filled; the tip screen offers the thanks letter after two.
  virtual int RewardVideoLoadFailuresInRow() const { return 0; }
};
