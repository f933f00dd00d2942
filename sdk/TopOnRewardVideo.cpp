/*
 * Specialises TopOnPlacement for rewarded video and pays the reward when the ad closes, not when
 * it is earned. ShowRewardVideo stores the callback and starts the showing; later events arrive
 * through the base's queue, where Reward sets the flag and Closed reads it.
 */
#include "sdk/TopOnRewardVideo.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

TopOnRewardVideo::TopOnRewardVideo() : TopOnPlacement(SimAdFormat::RewardedVideo, kDefaultPlacementId) {}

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
  // Stored before the showing starts, so its events find the new callback. Readiness is not
  // checked here.
  rewardCallBack = std::move(callBack);
  ShowPlacement();
  engine::Log::Info("ShowRewardVideo");
}

void TopOnRewardVideo::HandlePlacementEvent(const SimAdEvent& e) {
  using engine::Log;
  switch (e.type) {
    case SimAdEventType::Reward:
      Log::Info("Developer onReward------->{}", e.placementId);
      isGetReward = true;
      break;
    case SimAdEventType::Closed:
      Log::Info("Developer onAdVideoClosedEvent------->{}", e.placementId);
      // Reward then Closed runs the callback; Closed alone does not. The flag is not cleared here,
      // so it has to be reset before each showing, or an earlier reward would count for the next
      // one.
      if (isGetReward && rewardCallBack) {
        RewardVideoCallBack callBack = rewardCallBack;  // the callback may start another showing
        callBack();
      }
      break;
    case SimAdEventType::VideoEnd:
      Log::Info("Developer onAdVideoEndEvent------->{}", e.placementId);
      break;
    case SimAdEventType::VideoStart:
      Log::Info("Developer onAdVideoStartEvent------->{}", e.placementId);
      break;
    default:
      break;
  }
}

void TopOnRewardVideo::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TopOnRewardVideo, engine::Behaviour>("TopOnRewardVideo")
      .Field<std::string>("placementId", &TopOnRewardVideo::placementId)
      .Field<std::string>("scenarioId", &TopOnRewardVideo::scenarioId)
      .Method("LoadRewardVideo", &TopOnRewardVideo::LoadRewardVideo);
}
