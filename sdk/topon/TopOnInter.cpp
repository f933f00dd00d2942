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

void TopOnInter::ShowInter() { ShowPlacement(); }

void TopOnInter::HandlePlacementEvent(const AdEvent& e) {
  using engine::Log;
  switch (e.type) {
    case AdEventType::Closed:
      Log::Info("Developer callback onAdClose :{}", e.placementId);
      break;
    case AdEventType::Shown:
      Log::Info("Developer callback onShow :{}", e.placementId);
      break;
    case AdEventType::VideoStart:
      Log::Info("Developer startVideoPlayback------->{}", e.placementId);
      break;
    case AdEventType::VideoEnd:
      Log::Info("Developer endVideoPlayback------->{}", e.placementId);
      break;
    case AdEventType::VideoFailed:
      Log::Info("Developer failVideoPlayback------->{}--erg.errorCode:{}--msg:{}", e.placementId,
                e.errorCode, e.errorMessage);
      break;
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
