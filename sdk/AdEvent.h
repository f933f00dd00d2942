#pragma once
// One event of an ad SDK, as a mediation or a single network reports it. Load events
// may arrive on a worker thread; show events usually arrive on the main thread, but
// an adapter must not count on it.
#include <string>

#include "sdk/AdFormat.h"

enum class AdEventType {
  Loaded,
  LoadFailed,
  Shown,
  ShowFailed,
  Clicked,
  VideoStart,
  VideoEnd,
  VideoFailed,
  Reward,
  Closed,
  // Mediation only: one ad source (a network under the mediation) being tried.
  SourceLoadStart,
  SourceLoaded,
  SourceLoadFailed,
  SourceBiddingStart,
  SourceBiddingFilled,
  SourceBiddingFailed,
  // Mediation only: the "play again" offer of a rewarded video.
  AgainPlayStart,
  AgainPlayEnd,
  AgainPlayFailed,
  AgainPlayClicked,
  AgainReward,
};

struct AdEvent {
  AdFormat format = AdFormat::Interstitial;
  AdEventType type = AdEventType::Loaded;
  std::string placementId;
  std::string errorCode;     // failures only
  std::string errorMessage;  // failures only
  std::string callbackInfo;  // JSON text describing the ad ("{}" when none)
};
