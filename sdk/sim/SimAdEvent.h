#pragma once
// One event of the desktop ad network, as a mediation SDK reports it. Load events
// may arrive on a worker thread; show events arrive on the main thread.
#include <string>

#include "sdk/sim/SimAdFormat.h"

enum class SimAdEventType {
  Loaded,
  LoadFailed,
  Shown,
  ShowFailed,
  Clicked,
  VideoStart,
  VideoEnd,
  Reward,
  Closed,
};

struct SimAdEvent {
  SimAdFormat format = SimAdFormat::Interstitial;
  SimAdEventType type = SimAdEventType::Loaded;
  std::string placementId;
  std::string errorCode;      // failures only
  std::string errorMessage;   // failures only
  std::string callbackInfo;   // JSON text describing the ad ("{}" when none)
};
