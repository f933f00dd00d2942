/*
 * Plays rewarded videos through the TopOnPlacement base and keeps the caller's callback in showing
 * until the network's events settle it. ShowRewardVideo hands the callback over and asks for the
 * ad; later the base delivers Reward and Closed to HandlePlacementEvent, which passes them on to
 * showing. ShowRewardVideo does not test readiness itself, so callers ask IsReady first.
 */
#include "sdk/topon/TopOnRewardVideo.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

TopOnRewardVideo::TopOnRewardVideo()
    : TopOnPlacement(AdFormat::RewardedVideo, kDefaultPlacementId) {}

void TopOnRewardVideo::LoadRewardVideo() {
  LoadPlacement({});
  engine::Log::Info("LoadRewardVideo-----------------------");
}

bool TopOnRewardVideo::IsReady() {
  bool ready = IsPlacementReady();
  engine::Log::Info("ShowRewardVideo isready : {}", ready);
  return ready;
}

void TopOnRewardVideo::ShowRewardVideo(RewardVideoCallBack callBack) {
  // Started before the show request, so an event that arrives during that request finds the
  // callback already in place.
  showing.Start(std::move(callBack));
  ShowPlacement();
  engine::Log::Info("ShowRewardVideo");
}

void TopOnRewardVideo::HandlePlacementEvent(const AdEvent& event) {
  using engine::Log;
  switch (event.type) {
    case AdEventType::Reward:
      Log::Info("Developer onReward------->{}", event.placementId);
      showing.Reward();
      break;
    case AdEventType::Closed:
      Log::Info("Developer onAdVideoClosedEvent------->{}", event.placementId);
      // A video closed without an earlier Reward event ends the showing unpaid.
      showing.Close();
      break;
    case AdEventType::VideoEnd:
      Log::Info("Developer onAdVideoEndEvent------->{}", event.placementId);
      break;
    case AdEventType::VideoStart:
      Log::Info("Developer onAdVideoStartEvent------->{}", event.placementId);
      break;
    case AdEventType::AgainPlayStart:
      Log::Info("Developer onRewardedVideoAdAgainPlayStart------->{}", event.callbackInfo);
      break;
    case AdEventType::AgainPlayEnd:
      Log::Info("Developer onRewardedVideoAdAgainPlayEnd------->{}", event.callbackInfo);
      break;
    case AdEventType::AgainPlayFailed:
      Log::Info("Developer onRewardedVideoAdAgainPlayFail------code:{}---message:{}",
                event.errorCode, event.errorMessage);
      break;
    case AdEventType::AgainPlayClicked:
      Log::Info("Developer onRewardedVideoAdAgainPlayClicked------->{}", event.callbackInfo);
      break;
    // A reward for a replay is only logged; it does not reach showing, so it pays nothing more.
    case AdEventType::AgainReward:
      Log::Info("Developer onAgainReward------->{}", event.callbackInfo);
      break;
    default:
      break;
  }
}

// ShowRewardVideo is not among the registered names: it takes a callback, which code has to
// supply.
void TopOnRewardVideo::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TopOnRewardVideo, engine::Behaviour>("TopOnRewardVideo")
      .Field<std::string>("placementId", &TopOnRewardVideo::placementId)
      .Field<std::string>("scenarioId", &TopOnRewardVideo::scenarioId)
      .Method("LoadRewardVideo", &TopOnRewardVideo::LoadRewardVideo);
}
