/*
 * Runs one interstitial and one rewarded unit on a network SDK obtained through a getter. Start
 * registers one receiver for both formats; the receiver passes each event through the shared queue
 * to OnAdEvent, which updates the failure count and the rewarded showing in progress.
 * SetMainThread and SetUnits belong before Start, because events are routed by the recorded thread
 * and matched against the unit ids. Loads, shows and readiness checks go straight to the SDK.
 */
#include "sdk/SingleNetworkAds.h"

#include <utility>

#include "engine/log/Log.h"
#include "sdk/ISingleAdNetworkSdk.h"

SingleNetworkAds::SingleNetworkAds(std::string networkName, SdkGetter sdk)
    : name_(std::move(networkName)), sdk_(std::move(sdk)) {}

SingleNetworkAds::~SingleNetworkAds() {
  Stop();
  *self_ = nullptr;
}

void SingleNetworkAds::SetUnits(const std::string& interUnit, const std::string& rewardUnit) {
  interUnit_ = interUnit;
  rewardUnit_ = rewardUnit;
}

// Asks the getter on each use, so an SDK chosen after construction is still found. A missing SDK
// is logged at each call, readiness checks included.
ISingleAdNetworkSdk* SingleNetworkAds::Sdk() const {
  ISingleAdNetworkSdk* sdk = sdk_ ? sdk_() : nullptr;
  if (!sdk) engine::Log::Error("{}: no network SDK was chosen", name_);
  return sdk;
}

void SingleNetworkAds::Start(const std::string& appId) {
  ISingleAdNetworkSdk* sdk = Sdk();
  // listenedSdk_ doubles as the started flag: a second Start does nothing until Stop has cleared
  // it.
  if (!sdk || listenedSdk_) return;
  listenedSdk_ = sdk;
  // Runs on the SDK's thread: it touches nothing of this object but the queue it
  // shares, and this object only on the main thread.
  std::weak_ptr<SingleNetworkAds*> weak = self_;
  // The receiver holds its own share of the queue, so an event arriving after this object is gone
  // still has a valid place to be posted.
  std::shared_ptr<MainThreadQueue> queue = queue_;
  auto receive = [weak, queue](const AdEvent& event) {
    queue->PostToMain([weak, event] {
      // The check and the call both happen on the main thread, so the object has to be destroyed
      // there too; otherwise it could vanish between them.
      if (auto self = weak.lock(); self && *self) (*self)->OnAdEvent(event);
    });
  };
  // Both listeners are added before the SDK starts, so events raised during start-up are not
  // missed.
  interListenerId_ = sdk->AddListener(AdFormat::Interstitial, receive);
  rewardListenerId_ = sdk->AddListener(AdFormat::RewardedVideo, receive);
  // Copied so that the start-up result can be logged without touching this object, which may be
  // gone by then.
  std::string name = name_;
  sdk->Start(appId, [name](bool ok, const std::string& message) {
    if (ok) {
      engine::Log::Info("{}: initialised", name);
    } else {
      engine::Log::Info("{}: start-up failed: {}", name, message);
    }
  });
}

void SingleNetworkAds::Stop() {
  if (!listenedSdk_) return;
  // The ids belong to the SDK that issued them, so removal uses the remembered pointer and not
  // whatever the getter returns now.
  listenedSdk_->RemoveListener(interListenerId_);
  listenedSdk_->RemoveListener(rewardListenerId_);
  listenedSdk_ = nullptr;
}

void SingleNetworkAds::LoadInter() {
  ISingleAdNetworkSdk* sdk = Sdk();
  // Only a ready unit is skipped; a unit still loading is not ready, so a repeated call requests
  // it again.
  if (sdk && !sdk->IsReady(interUnit_)) sdk->LoadUnit(AdFormat::Interstitial, interUnit_);
}

void SingleNetworkAds::LoadReward() {
  ISingleAdNetworkSdk* sdk = Sdk();
  if (sdk && !sdk->IsReady(rewardUnit_)) sdk->LoadUnit(AdFormat::RewardedVideo, rewardUnit_);
}

bool SingleNetworkAds::InterReady() const {
  ISingleAdNetworkSdk* sdk = Sdk();
  return sdk && sdk->IsReady(interUnit_);
}

bool SingleNetworkAds::RewardReady() const {
  ISingleAdNetworkSdk* sdk = Sdk();
  return sdk && sdk->IsReady(rewardUnit_);
}

void SingleNetworkAds::ShowInter() {
  if (ISingleAdNetworkSdk* sdk = Sdk()) sdk->Show(AdFormat::Interstitial, interUnit_);
}

bool SingleNetworkAds::ShowReward(RewardVideoCallBack callBack) {
  ISingleAdNetworkSdk* sdk = Sdk();
  // On this path the callback is dropped, not kept for a later showing.
  if (!sdk || !sdk->IsReady(rewardUnit_)) return false;
  // The showing is recorded before the SDK is told to show, so events delivered during Show
  // already find it.
  showing_.Start(std::move(callBack));
  sdk->Show(AdFormat::RewardedVideo, rewardUnit_);
  return true;
}

void SingleNetworkAds::OnAdEvent(const AdEvent& event) {
  // With units "i" and "r", an event for "r" reaches the reward state, one for "i" is only logged,
  // and one for "x" is ignored.
  const bool isRewardUnit = event.placementId == rewardUnit_;
  if (!isRewardUnit && event.placementId != interUnit_) return;
  using engine::Log;
  switch (event.type) {
    case AdEventType::Loaded:
      Log::Info("{}: {} ad loaded ({})", name_, ToString(event.format), event.placementId);
      // Counts consecutive failures only: two failures, a load and another failure give 1, 2, 0,
      // 1.
      if (isRewardUnit) rewardLoadFailuresInRow_ = 0;
      break;
    case AdEventType::LoadFailed:
      Log::Info("{}: {} ad failed to load ({}): {} {}", name_, ToString(event.format),
                event.placementId, event.errorCode, event.errorMessage);
      if (isRewardUnit) ++rewardLoadFailuresInRow_;
      break;
    case AdEventType::ShowFailed:
      Log::Info("{}: {} ad failed to show: {} {}", name_, ToString(event.format), event.errorCode,
                event.errorMessage);
      if (isRewardUnit) showing_.Cancel();
      break;
    case AdEventType::Reward:
      if (isRewardUnit) showing_.Reward();
      break;
    case AdEventType::Closed:
      Log::Info("{}: {} ad closed", name_, ToString(event.format));
      if (isRewardUnit) showing_.Close();
      break;
    default:
      break;
  }
}
