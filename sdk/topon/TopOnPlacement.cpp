/*
 * Carries requests to the mediation SDK and brings its events back to one placement. Load, ready
 * and show look the SDK up on each call, while Start registers a listener and remembers the SDK it
 * used. An event passes through Post to HandleEvent, which drops other ids, logs the common types
 * and hands the rest to the subclass. Update must keep running for queued events to be delivered.
 */
#include "sdk/topon/TopOnPlacement.h"

#include <utility>

#include "engine/log/Log.h"
#include "sdk/AdSdks.h"

// placementId is declared before defaultPlacementId_, so it is copied from the argument before the
// move empties it.
TopOnPlacement::TopOnPlacement(AdFormat format, std::string defaultPlacementId)
    : placementId(defaultPlacementId),
      format_(format),
      defaultPlacementId_(std::move(defaultPlacementId)) {}

void TopOnPlacement::Init(const std::string& pId, const std::string& sId) {
  // Taken even when empty, so an empty sId replaces the initial "Default".
  scenarioId = sId;
  if (pId.empty()) {
    placementId = defaultPlacementId_;
    engine::Log::Info("TopOn {} placement: no id configured, using the default {}",
                      ToString(format_), placementId);
    return;
  }
  placementId = pId;
}

IAdMediationSdk* TopOnPlacement::Sdk() {
  IAdMediationSdk* sdk = AdSdks::Mediation();
  if (!sdk) engine::Log::Error("TopOn placement: no mediation SDK was chosen");
  return sdk;
}

void TopOnPlacement::LoadPlacement(const std::map<std::string, std::string>& extra) {
  if (IAdMediationSdk* sdk = Sdk()) sdk->Load(format_, placementId, extra);
}

bool TopOnPlacement::IsPlacementReady() const {
  IAdMediationSdk* sdk = Sdk();
  return sdk && sdk->IsReady(placementId);
}

void TopOnPlacement::ShowPlacement() {
  if (IAdMediationSdk* sdk = Sdk()) sdk->Show(format_, placementId);
}

void TopOnPlacement::ReceiveEvent(const AdEvent& event) { Post(*queue_, this, event); }

void TopOnPlacement::Start() {
  // The listener shares ownership of the queue, so an event that arrives during or after this
  // object's destruction still has a live queue to go into.
  std::shared_ptr<MainThreadQueue> queue = queue_;
  engine::Ref<TopOnPlacement> self(this);
  // The listener runs on the network's thread: it only queues.
  IAdMediationSdk* sdk = Sdk();
  if (!sdk) return;
  listenerId_ =
      sdk->AddListener(format_, [queue, self](const AdEvent& event) { Post(*queue, self, event); });
  // Kept so that OnDestroy unregisters from this same SDK even if AdSdks has been given another
  // one since.
  sdk_ = sdk;
}

void TopOnPlacement::Update() { queue_->Drain(); }

void TopOnPlacement::OnDestroy() {
  if (listenerId_ != 0 && sdk_) sdk_->RemoveListener(listenerId_);
  listenerId_ = 0;
}

void TopOnPlacement::Post(MainThreadQueue& queue, engine::Ref<TopOnPlacement> target,
                          const AdEvent& event) {
  queue.PostToMain([target, event] {
    // The target is resolved when the event runs, not when it is queued, so events left over from
    // a destroyed placement are dropped.
    if (TopOnPlacement* placement = target.get()) placement->HandleEvent(event);
  });
}

void TopOnPlacement::HandleEvent(const AdEvent& event) {
  // Compared at handling time: once Init changes the id, events queued under the old one no longer
  // match.
  if (event.placementId != placementId) return;
  using engine::Log;
  switch (event.type) {
    case AdEventType::Loaded:
      Log::Info("Developer callback onAdLoad :{}", event.placementId);
      loadFailuresInRow_ = 0;
      break;
    case AdEventType::LoadFailed:
      Log::Info("Developer callback onAdLoadFail : : {}--erg.errorCode:{}--msg:{}",
                event.placementId, event.errorCode, event.errorMessage);
      // Fail, fail, load, fail gives 1, 2, 0, 1. Init does not reset the count.
      ++loadFailuresInRow_;
      break;
    case AdEventType::Clicked:
      Log::Info("Developer callback onAdClick :{}->{}", event.placementId, event.callbackInfo);
      break;
    case AdEventType::ShowFailed:
      Log::Info("Developer callback show fail :{}--erg.errorCode:{}--msg:{}", event.placementId,
                event.errorCode, event.errorMessage);
      break;
    case AdEventType::SourceLoadStart:
      Log::Info("Developer startLoadingADSource------->{}", event.callbackInfo);
      break;
    case AdEventType::SourceLoaded:
      Log::Info("Developer finishLoadingADSource------->{}", event.callbackInfo);
      break;
    case AdEventType::SourceLoadFailed:
      Log::Info("Developer failToLoadADSource------erg.errorCode:{}---erg.errorMessage:{}",
                event.errorCode, event.errorMessage);
      break;
    case AdEventType::SourceBiddingStart:
      Log::Info("Developer startBiddingADSource------->{}", event.callbackInfo);
      break;
    case AdEventType::SourceBiddingFilled:
      Log::Info("Developer finishBiddingADSource------->{}", event.callbackInfo);
      break;
    case AdEventType::SourceBiddingFailed:
      Log::Info("Developer failBiddingADSource------erg.errorCode:{}---erg.errorMessage:{}",
                event.errorCode, event.errorMessage);
      break;
    default:
      HandlePlacementEvent(event);
      break;
  }
}
