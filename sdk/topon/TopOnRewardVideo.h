#pragma once
// The TopOn rewarded-video placement (event queueing and readiness in
// TopOnPlacement). Two events act: Reward sets isGetReward; Closed then runs
// rewardCallBack when isGetReward is set, and clears both, so a showing pays once.
// Everything else is logged. TopOnSDK clears isGetReward before each showing, so a
// showing closed before its reward gives nothing.
#include "sdk/RewardVideoCallBack.h"
#include "sdk/topon/TopOnPlacement.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TopOnRewardVideo : public TopOnPlacement {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* kDefaultPlacementId = "b5f2c3d4e6a7b9";

  RewardVideoCallBack rewardCallBack;
  bool isGetReward = false;  // the network reported the reward of the showing in progress

  TopOnRewardVideo();

  void LoadRewardVideo();
  bool IsReady();
  void ShowRewardVideo(RewardVideoCallBack callBack);

 protected:
  void HandlePlacementEvent(const AdEvent& event) override;

 private:
  void PayOnClose();
};
