#include "sdk/TopOnInter.h"

#include "engine/log/Log.h"
#include "engine/object/Ref.h"
#include "sdk/sim/SimAdNetwork.h"

void TopOnInter::Init(const std::string& pId, const std::string& sId) {
  placementId = pId;
  scenarioId = sId;
}

void TopOnInter::LoadInter() {
  SimAdNetwork::Instance().Load(SimAdFormat::Interstitial, placementId, {{"UseRewardedVideoAsInterstitial", "0"}});
}

bool TopOnInter::IsReady() {
  bool ready = SimAdNetwork::Instance().IsReady(placementId);
  engine::Log::Info("ad {} isReady {}", placementId, ready);
  return ready;
}

void TopOnInter::ShowInter() { SimAdNetwork::Instance().Show(SimAdFormat::Interstitial, placementId); }

void TopOnInter::ReceiveEvent(const SimAdEvent& event) {
  engine::Ref<TopOnInter> self(this);
  queue_->Post([self, event] {
    if (TopOnInter* inter = self.get()) inter->HandleEvent(event);
  });
}

void TopOnInter::Start() {
  std::shared_ptr<MainThreadQueue> queue = queue_;
  engine::Ref<TopOnInter> self(this);
  // The listener runs on the network's thread: it only queues.
  listenerId_ = SimAdNetwork::Instance().AddListener(SimAdFormat::Interstitial, [queue, self](const SimAdEvent& e) {
    queue->Post([self, e] {
      if (TopOnInter* inter = self.get()) inter->HandleEvent(e);
    });
  });
}

void TopOnInter::Update() { queue_->Drain(); }

void TopOnInter::OnDestroy() {
  if (listenerId_ != 0) SimAdNetwork::Instance().RemoveListener(listenerId_);
  listenerId_ = 0;
}

void TopOnInter::HandleEvent(const SimAdEvent& e) {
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
    case SimAdEventType::Clicked:
      Log::Info("Developer callback onAdClick :{}->{}", e.placementId, e.callbackInfo);
      break;
    case SimAdEventType::Closed:
      Log::Info("Developer callback onAdClose :{}", e.placementId);
      break;
    case SimAdEventType::Shown:
      Log::Info("Developer callback onShow :{}", e.placementId);
      break;
    case SimAdEventType::ShowFailed:
      Log::Info("Developer callback show fail :{}--erg.errorCode:{}--msg:{}", e.placementId, e.errorCode,
                e.errorMessage);
      break;
    case SimAdEventType::VideoStart:
      Log::Info("Developer startVideoPlayback------->{}", e.placementId);
      break;
    case SimAdEventType::VideoEnd:
      Log::Info("Developer endVideoPlayback------->{}", e.placementId);
      break;
    case SimAdEventType::Reward:
      break;
  }
}
