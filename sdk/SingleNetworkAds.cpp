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

ISingleAdNetworkSdk* SingleNetworkAds::Sdk() const {
  ISingleAdNetworkSdk* sdk = sdk_ ? sdk_() : nullptr;
  if (!sdk) engine::Log::Error("{}: no network SDK was chosen", name_);
  return sdk;
}

void SingleNetworkAds::Start(const std::string& appId) {
  ISingleAdNetworkSdk* sdk = Sdk();
  if (!sdk || listened_) return;
  listened_ = sdk;
  // Runs on the SDK's thread: it touches nothing of this object but the queue it
  // shares, and this object only on the main thread.
  std::weak_ptr<SingleNetworkAds*> weak = self_;
  std::shared_ptr<MainThreadQueue> queue = queue_;
  auto receive = [weak, queue](const AdEvent& e) {
    queue->PostToMain([weak, e] {
      if (auto self = weak.lock(); self && *self) (*self)->Handle(e);
    });
  };
  interListener_ = sdk->AddListener(AdFormat::Interstitial, receive);
  rewardListener_ = sdk->AddListener(AdFormat::RewardedVideo, receive);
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
  if (!listened_) return;
  listened_->RemoveListener(interListener_);
  listened_->RemoveListener(rewardListener_);
  listened_ = nullptr;
}

void SingleNetworkAds::LoadInter() {
  ISingleAdNetworkSdk* sdk = Sdk();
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
  if (!sdk || !sdk->IsReady(rewardUnit_)) return false;
  showing_.Start(std::move(callBack));
  sdk->Show(AdFormat::RewardedVideo, rewardUnit_);
  return true;
}

void SingleNetworkAds::Handle(const AdEvent& e) {
  const bool reward = e.placementId == rewardUnit_;
  if (!reward && e.placementId != interUnit_) return;
  using engine::Log;
  switch (e.type) {
    case AdEventType::Loaded:
      Log::Info("{}: {} ad loaded ({})", name_, ToString(e.format), e.placementId);
      if (reward) rewardLoadFailuresInRow_ = 0;
      break;
    case AdEventType::LoadFailed:
      Log::Info("{}: {} ad failed to load ({}): {} {}", name_, ToString(e.format), e.placementId,
                e.errorCode, e.errorMessage);
      if (reward) ++rewardLoadFailuresInRow_;
      break;
    case AdEventType::ShowFailed:
      Log::Info("{}: {} ad failed to show: {} {}", name_, ToString(e.format), e.errorCode,
                e.errorMessage);
      if (reward) showing_.Cancel();
      break;
    case AdEventType::Reward:
      if (reward) showing_.Reward();
      break;
    case AdEventType::Closed:
      Log::Info("{}: {} ad closed", name_, ToString(e.format));
      if (reward) showing_.Close();
      break;
    default:
      break;
  }
}
