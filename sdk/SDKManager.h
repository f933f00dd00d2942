#pragma once
// The first-generation service hub, kept for the studio's framework; this game
// reaches its services through SDKManagerV2, which does not depend on it.
//
// InitSDKManager is its consent gate: the panel is skipped (and InitSdk runs at
// once) where ServiceConsent's rule needs no asking. Otherwise the panel asks with the
// language's agree and refuse captions: agreeing stores the agreement and runs
// InitSdk; refusing quits on Android and leaves the panel open elsewhere.
//
// InitSdk makes one empty child per switched-on network, in the order Game4399,
// TopOn, Admob, VelloAds, Gad, Umeng, TT. The two queues are served round robin
// from their first entry; an empty queue gives None. Its per-network operations do
// nothing beyond their logs. Survives scene loads; main thread only.
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "sdk/EADType.h"
#include "sdk/RewardVideoCallBack.h"
#include "sdk/SDKData.h"

class PrivacyUI;

namespace engine {
class TypeRegistry;
}

class SDKManager : public Singleton<SDKManager> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  bool Admob = false;
  bool AdmobTest = false;
  bool Gad = false;  // Tencent's GDT network
  bool Umeng = false;
  bool TT = false;     // Toutiao's network
  bool kbFcm = false;  // HYKB's age-compliance check; read by nothing here
  bool TopOn = false;
  bool Game4399 = false;
  bool VelloAds = false;
  engine::Ref<PrivacyUI> privacyUI;
  std::vector<EADType> rewardVideoQueue;
  std::vector<EADType> interQueue;
  int curRewardVideoIndex = 0;
  int curInterIndex = 0;
  RewardVideoCallBack rewardVideoCallBack;  // run-time
  bool interFullScreen = false;             // run-time: flips with each 4399 interstitial

  void Awake() override;

  const SDKData* GetSdkData();
  // Whether the gate lets the services start without asking (ServiceConsent::NotNeeded).
  bool SkipsConsent() const;
  void InitSDKManager();
  void InitSdk();

  // The next entry of each queue, round robin: each call advances its index.
  EADType GetNextRewardVideoType();
  EADType GetNextInterType();
  void ShowRewardVideo(RewardVideoCallBack callback);
  void LoadRewardVideo();
  void LoadInterAd();
  void ShowInterAd();
  bool IsRewardVideoReady() const { return true; }
  void CallKBFcm();
  void ShowBanner() {}
  void HideBanner() {}

 private:
  static EADType NextOf(const std::vector<EADType>& queue, int& index);

  std::optional<SDKData> sdkData_;
  bool sdkDataTried_ = false;
};
