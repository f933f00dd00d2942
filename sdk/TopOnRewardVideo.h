#pragma once
// The TopOn rewarded-video placement. From its first frame to its destruction it
// listens to the network's rewarded-video events; the network may call from any
// thread, so each event is queued and handled in Update on the main thread. Two
// events act: Reward sets isGetReward; Closed then runs rewardCallBack when
// isGetReward is set. Everything else is logged. TopOnSDK clears isGetReward before
// each showing, so a showing closed before its reward gives nothing.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "sdk/MainThreadQueue.h"
#include "sdk/RewardVideoCallBack.h"
#include "sdk/sim/SimAdEvent.h"

class TopOnRewardVideo : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultPlacementId = "b5f2c3d4e6a7b9";

  std::string placementId = kDefaultPlacementId;
  std::string scenarioId = "Default";
  RewardVideoCallBack rewardCallBack;
  bool isGetReward = false;  // the network reported the reward of the showing in progress

  void Init(const std::string& pId, const std::string& sId);
  void LoadRewardVideo();
  bool IsReady();
  void ShowRewardVideo(RewardVideoCallBack callBack);

  // Entry for the network's events; any thread.
  void ReceiveEvent(const SimAdEvent& event);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleEvent(const SimAdEvent& event);
  std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
  int listenerId_ = 0;
};
