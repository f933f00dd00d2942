#pragma once
// The TapAd adapter: ids from SDKDataV2 (InitId, called by the hub after switching
// its object on), which also starts the network SDK the bootstrap chose
// (AdSdks::TapAd; the desktop ad network on desktop). Serves rewarded videos and
// loads interstitials (the hub never shows TapAd interstitials). A rewarded callback
// runs once, on the close of a showing whose reward was reported. Events on another
// thread than mainThreadId wait for Update. A slot id of 0 keeps the built-in
// default of that slot (logged). A single instance, registered when created.
#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "sdk/IAdNetwork.h"
#include "sdk/RewardVideoCallBack.h"
#include "sdk/SingleNetworkAds.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TapAdn : public Singleton<TapAdn>, public IAdNetwork {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr std::int32_t kDefaultRewardId = 1000101;
  static constexpr std::int32_t kDefaultInterId = 1000102;
  static constexpr std::int32_t kDefaultSplashId = 1000103;
  static constexpr const char* kLogTag = "[TapAdn]";

  std::int32_t mediaId = 0;
  std::string mediaName;
  std::string mediaKey;  // secret: never logged
  std::string clientId;
  std::int32_t rewardId = 0;
  std::int32_t interId = 0;
  std::int32_t splashId = 0;
  RewardVideoCallBack rewardVideoCallBack;
  // The main thread, recorded by the first adapter created (a hash of its id).
  static std::int32_t mainThreadId;

  TapAdn();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Init();
  void InitId();
  void LoadRewardVideo() override;
  void LoadInterstitialAd();
  // Shows when ready; otherwise starts a load and shows the "Ad is not ready" fly tip.
  void ShowRewardVideoAd(RewardVideoCallBack callBack);
  void PlayInterstitialAd();
  void RequestPermission();
  static void ShowText(const std::string& content);

  // IAdNetwork.
  std::string AdNetworkName() const override { return "tapAdn"; }
  void ShowRewardVideo(RewardVideoCallBack callBack) override {
    ShowRewardVideoAd(std::move(callBack));
  }
  void LoadInterAd() override { LoadInterstitialAd(); }
  void ShowInterAd() override {}
  int RewardVideoLoadFailuresInRow() const override { return ads_.rewardLoadFailuresInRow(); }

 private:
  SingleNetworkAds ads_;
};
