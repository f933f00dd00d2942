#pragma once
// The ad work a single-network adapter (AdmobSDK, TapAdn) shares: one interstitial
// and one rewarded unit on the network SDK the bootstrap chose, loads that skip a
// unit already ready, and the reward rule: the callback of a showing runs once, on
// its close, and only when the network reported the reward of that showing first.
// The SDK may report on any thread; events from another thread than the one
// recorded as main wait in a queue until Drain (the adapter's Update).
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "sdk/AdEvent.h"
#include "sdk/MainThreadQueue.h"
#include "sdk/RewardVideoCallBack.h"
#include "sdk/RewardedShowing.h"

class ISingleAdNetworkSdk;

class SingleNetworkAds {
 public:
  using SdkGetter = std::function<ISingleAdNetworkSdk*()>;

  SingleNetworkAds(std::string networkName, SdkGetter sdk);
  ~SingleNetworkAds();
  SingleNetworkAds(const SingleNetworkAds&) = delete;
  SingleNetworkAds& operator=(const SingleNetworkAds&) = delete;

  void SetMainThread(std::thread::id id) { queue_->SetMainThread(id); }
  void SetUnits(const std::string& interUnit, const std::string& rewardUnit);
  const std::string& interUnit() const { return interUnit_; }
  const std::string& rewardUnit() const { return rewardUnit_; }

  // Starts the SDK with the app id and listens to both formats (once).
  void Start(const std::string& appId);
  void Stop();
  void Drain() { queue_->Drain(); }

  void LoadInter();
  void LoadReward();
  bool InterReady() const;
  bool RewardReady() const;
  void ShowInter();
  // Shows the rewarded unit with `callBack` when ready; false (nothing shown) otherwise.
  bool ShowReward(RewardVideoCallBack callBack);
  int rewardLoadFailuresInRow() const { return rewardLoadFailuresInRow_; }

 private:
  void OnAdEvent(const AdEvent& event);
  ISingleAdNetworkSdk* Sdk() const;

  std::string name_;
  SdkGetter sdk_;
  ISingleAdNetworkSdk* listenedSdk_ = nullptr;
  std::string interUnit_;
  std::string rewardUnit_;
  std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
  // Cleared on destruction so queued work of a dead adapter does nothing.
  std::shared_ptr<SingleNetworkAds*> self_ = std::make_shared<SingleNetworkAds*>(this);
  int interListenerId_ = 0;
  int rewardListenerId_ = 0;
  RewardedShowing showing_;
  int rewardLoadFailuresInRow_ = 0;
};
