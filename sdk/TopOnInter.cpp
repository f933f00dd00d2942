/*
 * Specialises TopOnPlacement for interstitials: loading, readiness and showing are forwarded to
 * the base, and the remaining events are only logged.
 */
#include "sdk/TopOnInter.h"

#include "engine/log/Log.h"

TopOnInter::TopOnInter() : TopOnPlacement(SimAdFormat::Interstitial, kDefaultPlacementId) {}

// The extra setting travels with each load request as a string pair, so the flag is "0" and not a
// number.
void TopOnInter::LoadInter() { LoadPlacement({{"UseRewardedVideoAsInterstitial", "0"}}); }

bool TopOnInter::IsReady() {
  bool ready = IsPlacementReady();
  engine::Log::Info("ad {} isReady {}", placementId, ready);
  return ready;
}

void TopOnInter::ShowInter() { ShowPlacement(); }

// Load results, clicks and show failures are handled in the base and do not arrive here.
void TopOnInter::HandlePlacementEvent(const SimAdEvent& e) {
  using engine::Log;
  switch (e.type) {
    case SimAdEventType::Closed:
      Log::Info("Developer callback onAdClose :{}", e.placementId);
      break;
    case SimAdEventType::Shown:
      Log::Info("Developer callback onShow :{}", e.placementId);
      break;
    case SimAdEventType::VideoStart:
      Log::Info("Developer startVideoPlayback------->{}", e.placementId);
      break;
    case SimAdEventType::VideoEnd:
      Log::Info("Developer endVideoPlayback------->{}", e.placementId);
      break;
    default:
      break;
  }
}
