#include "sdk/TopOnRewardVideo.h"

#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "sdk/sim/SimAdNetwork.h"

void TopOnRewardVideo::Init(const std::string& pId, const std::string& sId) {
  placementId = pId;
  scenarioId = sId;
}

void TopOnRewardVideo::LoadRewardVideo() {
  SimAdNetwork::Instance().Load(SimAdFormat::RewardedVideo, placementId, {});
  engine::Log::Info("LoadRewardVideo-----------------------");
}

bool TopOnRewardVideo::IsReady() {
  bool ready = SimAdNetwork::Instance().IsReady(placementId);
  engine::Log::Info("ShowRewardVideo isready : {}", ready);
  return ready;
}

void TopOnRewardVideo::ShowRewardVideo(RewardVideoCallBack callBack) {
  rewardCallBack = std::move(callBack);
  SimAdNetwork::Instance().Show(SimAdFormat::RewardedVideo, placementId);
  engine::Log::Info("ShowRewardVideo");
}

void TopOnRewardVideo::ReceiveEvent(const SimAdEvent& event) {
  engine::Ref<TopOnRewardVideo> self(this);
  queue_->Post([self, event] {
    if (TopOnRewardVideo* video = self.get()) video->HandleEvent(event);
  });
}

void TopOnRewardVideo::Start() {
  std::shared_ptr<MainThreadQueue> queue = queue_;
  engine::Ref<TopOnRewardVideo> self(this);
  // The listener runs on the network's thread: it only queues.
  listenerId_ =
      SimAdNetwork::Instance().AddListener(SimAdFormat::RewardedVideo, [queue, self](const SimAdEvent& e) {
        queue->Post([self, e] {
          if (TopOnRewardVideo* video = self.get()) video->HandleEvent(e);
        });
      });
}

void TopOnRewardVideo::Update() { queue_->Drain(); }

void TopOnRewardVideo::OnDestroy() {
  if (listenerId_ != 0) SimAdNetwork::Instance().RemoveListener(listenerId_);
  listenerId_ = 0;
}

void TopOnRewardVideo::HandleEvent(const SimAdEvent& e) {
  if (e.placementId != placementId) return;
  using engine::Log;
  switch (e.type) {
    case SimAdEventType::Loaded:
      Log::Info("Developer callback onAdLoad :{}", e.placementId);
      break;
    case SimAdEventType::LoadFailed:
      Log::Info("Developer callback onAdLoadFail : : {}--erg.errorCode:{}--msg:{}", e.placementId, e.errorCode,
                e.errorMessage);
      break;
    case SimAdEventType::Reward:
      Log::Info("Developer onReward------->{}", e.placementId);
      isGetReward = true;
      break;
    case SimAdEventType::Closed:
      Log::Info("Developer onAdVideoClosedEvent------->{}", e.placementId);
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
    case SimAdEventType::Clicked:
      Log::Info("Developer callback onAdClick :{}->{}", e.placementId, e.callbackInfo);
      break;
    case SimAdEventType::ShowFailed:
      Log::Info("Developer callback show fail :{}--erg.errorCode:{}--msg:{}", e.placementId, e.errorCode,
                e.errorMessage);
      break;
    case SimAdEventType::Shown:
      break;
  }
}
