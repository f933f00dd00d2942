#pragma once
// The TopOn mediation adapter: reads its ids from SDKDataV2, starts the network and
// serves interstitials and rewarded videos through its two placements (inter and
// rewardVideo, on child objects). The mediation SDK under it is the one the
// bootstrap chose (AdSdks): the desktop ad network on desktop.
// A single instance, registered when its component is created; main thread only.
#include <string>

#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "sdk/IAdNetwork.h"
#include "sdk/topon/TopOnInter.h"
#include "sdk/topon/TopOnRewardVideo.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TopOnSDK : public Singleton<TopOnSDK>, public IAdNetwork {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  // Build constants reported to the network at start-up.
  static constexpr const char* kTestSubChannel = "trickpath_desktop";
  static constexpr const char* kTestCustomKey = "build";
  static constexpr const char* kTestCustomValue = "desktop";

  std::string appId;
  std::string appKey;  // secret: never logged
  std::string interId;
  std::string rewardVideoId;
  std::string scenarioId = "Default";
  engine::Ref<TopOnInter> inter;
  engine::Ref<TopOnRewardVideo> rewardVideo;

  void Awake() override;

  void InitId();
  void InitTopOn();
  void InitInter();
  void InitRewardVideo();
  // Starts a load when the rewarded placement has no ad ready (and none loading).
  void LoadRewardVideo() override;
  // Shows when ready; otherwise starts a load and shows the fly tip "Ad is not
  // ready" (Chinese in the Chinese languages) for 2 s, dropping the callback.
  void ShowRewardVideo(RewardVideoCallBack callBack) override;
  void LoadInter();
  // Shows the interstitial placement without asking whether it is ready.
  void ShowInter();

  // IAdNetwork.
  std::string AdNetworkName() const override { return "TopOn"; }
  void LoadInterAd() override { LoadInter(); }
  void ShowInterAd() override { ShowInter(); }
  int RewardVideoLoadFailuresInRow() const override;
};
