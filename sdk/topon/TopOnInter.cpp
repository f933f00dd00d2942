/*
 * Passes load, ready and show requests for interstitials to the TopOnPlacement base, which holds
 * the placement id and talks to the mediation SDK. Events come back through HandlePlacementEvent
 * once the base has matched the id and dealt with loads, failures and clicks itself. ShowInter
 * does not ask IsReady, so a caller that needs to know must ask first.
 */
#include "sdk/topon/TopOnInter.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

TopOnInter::TopOnInter() : TopOnPlacement(AdFormat::Interstitial, kDefaultPlacementId) {}

void TopOnInter::LoadInter() { LoadPlacement({{"UseRewardedVideoAsInterstitial", "0"}}); }

bool TopOnInter::IsReady() {
  bool ready = IsPlacementReady();
  engine::Log::Info("ad {} isReady {}", placementId, ready);
  return ready;
}

// Without a mediation SDK this only logs an error, and no event follows.
void TopOnInter::ShowInter() { ShowPlacement(); }

void TopOnInter::HandlePlacementEvent(const AdEvent& event) {
  using engine::Log;
  switch (event.type) {
    case AdEventType::Closed:
      Log::Info("Developer callback onAdClose :{}", event.placementId);
      break;
    case AdEventType::Shown:
      Log::Info("Developer callback onShow :{}", event.placementId);
      break;
    case AdEventType::VideoStart:
      Log::Info("Developer startVideoPlayback------->{}", event.placementId);
      break;
    case AdEventType::VideoEnd:
      Log::Info("Developer endVideoPlayback------->{}", event.placementId);
      break;
    case AdEventType::VideoFailed:
      Log::Info("Developer failVideoPlayback------->{}--erg.errorCode:{}--msg:{}",
                event.placementId, event.errorCode, event.errorMessage);
      break;
    // Types that neither this switch nor the base lists, such as Reward, end here without a log
    // line.
    default:
      break;
  }
}

void TopOnInter::RegisterType(engine::TypeRegistry& registry) {
  registry
      .Register<TopOnInter, engine::Behaviour>("TopOnInter")
      // The two fields live on TopOnPlacement, hence the explicit member type.
      .Field<std::string>("placementId", &TopOnInter::placementId)
      .Field<std::string>("scenarioId", &TopOnInter::scenarioId)
      .Method("LoadInter", &TopOnInter::LoadInter)
      .Method("ShowInter", &TopOnInter::ShowInter);
}
