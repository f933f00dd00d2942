/*
 * Connects one ad placement to SimAdNetwork and brings the network's events to the main thread.
 * Start registers a listener that only posts to the queue, Update drains the queue, and
 * HandleEvent filters by placement id, logs the common events and passes the others to the
 * subclass. The queue is shared with the listener, so the network's thread never has to reach into
 * the component.
 */
#include "sdk/TopOnPlacement.h"

#include <utility>

#include "engine/log/Log.h"

TopOnPlacement::TopOnPlacement(SimAdFormat format, std::string defaultPlacementId)
    : placementId(std::move(defaultPlacementId)), format_(format) {}

void TopOnPlacement::Init(const std::string& pId, const std::string& sId) {
  // Events are compared with the id at handling time. After a change from "a" to "b", an event for
  // "a" still waiting in the queue is dropped by the next Update.
  placementId = pId;
  scenarioId = sId;
}

void TopOnPlacement::LoadPlacement(const std::map<std::string, std::string>& extra) {
  SimAdNetwork::Instance().Load(format_, placementId, extra);
}

bool TopOnPlacement::IsPlacementReady() const { return SimAdNetwork::Instance().IsReady(placementId); }

void TopOnPlacement::ShowPlacement() { SimAdNetwork::Instance().Show(format_, placementId); }

void TopOnPlacement::ReceiveEvent(const SimAdEvent& event) { Post(*queue_, this, event); }

void TopOnPlacement::Start() {
  // The listener shares ownership of the queue, so posting stays valid even if the component is
  // destroyed during a callback.
  std::shared_ptr<MainThreadQueue> queue = queue_;
  engine::Ref<TopOnPlacement> self(this);
  // The listener runs on the network's thread: it only queues.
  listenerId_ = SimAdNetwork::Instance().AddListener(
      format_, [queue, self](const SimAdEvent& e) { Post(*queue, self, e); });
}

void TopOnPlacement::Update() { queue_->Drain(); }

void TopOnPlacement::OnDestroy() {
  // Zero means no listener was added, as when the object is destroyed before its first frame.
  if (listenerId_ != 0) SimAdNetwork::Instance().RemoveListener(listenerId_);
  listenerId_ = 0;
}

// Static, so the listener can post without a live component. The event is copied into the task,
// and the target is resolved only when the task runs.
void TopOnPlacement::Post(MainThreadQueue& queue, engine::Ref<TopOnPlacement> target, const SimAdEvent& event) {
  queue.Post([target, event] {
    if (TopOnPlacement* placement = target.get()) placement->HandleEvent(event);
  });
}

void TopOnPlacement::HandleEvent(const SimAdEvent& e) {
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
    case SimAdEventType::ShowFailed:
      Log::Info("Developer callback show fail :{}--erg.errorCode:{}--msg:{}", e.placementId, e.errorCode,
                e.errorMessage);
      break;
    default:
      HandlePlacementEvent(e);
      break;
  }
}
