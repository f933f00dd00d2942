#pragma once
// The Admob adapter: reads its five Android ids from SDKDataV2 when its object is
// switched on and starts the network SDK the bootstrap chose (AdSdks::Admob; the
// desktop ad network on desktop). Serves interstitials and rewarded videos; a
// rewarded callback runs once, on the close of a showing whose reward was reported.
// An empty configured id keeps the built-in default of that unit (logged); with
// admobTest the banner, interstitial, rewarded and native units are our test units.
// A single instance, registered when its component is created; main thread only
// (events from other threads are handed back in Update).
#include <string>

#include "core/Singleton.h"
#include "sdk/IAdNetwork.h"
#include "sdk/RewardVideoCallBack.h"
#include "sdk/SingleNetworkAds.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class AdmobSDK : public Singleton<AdmobSDK>, public IAdNetwork {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  // Built-in units, used when the record leaves an id empty.
  static constexpr const char* kDefaultAppID = "trickpath-admob-app";
  static constexpr const char* kDefaultBannerID = "trickpath-admob-banner";
  static constexpr const char* kDefaultInterstitialID = "trickpath-admob-interstitial";
  static constexpr const char* kDefaultRewardVideoID = "trickpath-admob-rewarded";
  static constexpr const char* kDefaultNativeID = "trickpath-admob-native";
  // Our test units (admobTest).
  static constexpr const char* kTestBannerID = "trickpath-admob-test-banner";
  static constexpr const char* kTestInterstitialID = "trickpath-admob-test-interstitial";
  static constexpr const char* kTestRewardVideoID = "trickpath-admob-test-rewarded";
  static constexpr const char* kTestNativeID = "trickpath-admob-test-native";

  bool admobTest = false;
  RewardVideoCallBack rewardVideoCallBack;
  bool isInterAdLoad = false;   // the interstitial unit had an ad at the last ask
  bool isRewardADLoad = false;  // the rewarded unit had an ad at the last ask
  std::string appID;
  std::string bannerID;
  std::string interstitialID;
  std::string rewardVideoID;
  std::string nativeID;

  AdmobSDK();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void InitAdmobID();
  void InitAdmob(bool isTest);
  void LoadRewardVideo() override;
  // Shows when ready; otherwise starts a load and shows the "Ad is not ready" fly tip.
  void ShowRewardVideo(RewardVideoCallBack callBack) override;
  bool IsRewardVideoReady();
  bool IsInterAdReady();
  void LoadInterAd() override;
  void ShowInterAd() override;
  void ShowBanner();
  void HideBanner();

  std::string AdNetworkName() const override { return "Admob"; }
  int RewardVideoLoadFailuresInRow() const override { return ads_.rewardLoadFailuresInRow(); }

 private:
  SingleNetworkAds ads_;
};
