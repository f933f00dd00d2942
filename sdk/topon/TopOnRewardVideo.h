#pragma once
// The TopOn rewarded-video placement (event queueing and readiness in
// TopOnPlacement). Two events act on the showing: Reward and Closed, which pays once
// and only after the reward (RewardedShowing). Everything else is logged.
#include "sdk/RewardVideoCallBack.h"
#include "sdk/RewardedShowing.h"
#include "sdk/topon/TopOnPlacement.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TopOnRewardVideo : public TopOnPlacement {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* kDefaultPlacementId = "b5f2c3d4e6a7b9";

  RewardedShowing showing;

  TopOnRewardVideo();

  void LoadRewardVideo();
  bool IsReady();
  void ShowRewardVideo(RewardVideoCallBack callBack);

 protected:
  void HandlePlacementEvent(const AdEvent& event) override;
};
