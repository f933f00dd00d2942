#pragma once
// The hub through which the game reaches every outside service. At start-up
// (InitSDKManager, from Main when there is network) it switches on and initialises
// the adapters selected by its switches; afterwards it offers four advertising
// operations and hides which network serves them: the first switched-on network in
// the order Admob, TopOn, tapAdn serves every operation.
//
// Thanks letter: with useThanks on, once thankShowAdCount rewards have been earned
// through real advertisements, the next ShowRewardVideo shows ThanksUI instead
// (which grants the reward without an ad) and the count restarts at 0. Only
// advertisements that actually granted their reward count.
//
// Adapters sit on child objects, inactive until switched on: topOnSDK, umengSDK,
// admobSDK (AdmobSDK), tapAdnSDK (TapAdn) and game4399SDK are built here when the
// data gives none; admobSDK and tapAdnSDK take any component that implements
// IAdNetwork; hykbSDK (HykbSDK) and tapSDK (QZTapSDK, with its TapFcm on an
// inactive child, tapFcmSDK) likewise. With no ad network switched on (or none started:
// no network at start-up) every advertising operation is a logged no-op.
//
// Consent (ServiceConsent): while it is asked for, after a refusal and in a run that
// started without network no adapter starts and the advertising operations return
// at once, telling nobody; after a refusal or without network ShowRewardVideo shows
// the thanks letter.
//
// Every advertising request is also told to the request listeners (the headless
// driver prints them as "ad" lines). Survives scene loads; main thread only.
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/object/Ref.h"
#include "sdk/IAdNetwork.h"
#include "sdk/RewardVideoCallBack.h"
#include "sdk/SDKDataV2.h"

class Game4399SDK;
class HykbSDK;
class QZTapSDK;
class TapFcm;
class TopOnSDK;
class UmengSDK;
class ThanksUI;

namespace engine {

class TypeRegistry;
class GameObject;
}  // namespace engine

class SDKManagerV2 : public Singleton<SDKManagerV2> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  using RequestListener =
      std::function<void(const std::string& operation, const std::string& network)>;

  static constexpr const char* kThanksTemplate = "UI/ThanksUI";

  bool useThanks = false;
  int thankShowAdCount = 2;  // rewards through real ads between two thanks letters
  int curShowAdCount = 0;    // run-time: rewards through real ads since the last letter

  engine::Ref<TopOnSDK> topOnSDK;
  engine::Ref<UmengSDK> umengSDK;
  engine::Ref<engine::Behaviour> admobSDK;   // an IAdNetwork, or nothing
  engine::Ref<engine::Behaviour> tapAdnSDK;  // an IAdNetwork, or nothing
  engine::Ref<Game4399SDK> game4399SDK;
  engine::Ref<HykbSDK> hykbSDK;
  engine::Ref<QZTapSDK> tapSDK;
  engine::Ref<TapFcm> tapFcmSDK;
  engine::Ref<ThanksUI> thanksUI;  // optional: found or made from kThanksTemplate

  // Service switches.
  bool Admob = false;
  bool AdmobTest = false;
  bool Umeng = false;
  bool HYKB = false;
  bool TapTap = false;
  bool TopOn = false;
  bool tapAdn = false;
  bool Game4399 = false;
  bool noSDK = false;  // kept for the data; no service reads it

  // What was asked for (tests and the driver's summary).
  int interAdLoads = 0;
  int interAdShows = 0;
  int rewardVideoLoads = 0;
  int rewardVideoShows = 0;

  void Awake() override;

  // The service record, loaded on first use; null when it could not be loaded.
  const SDKDataV2* SdkData();
  // Replaces the cached record (tests, or a build that fills it in code).
  void SetSdkData(const SDKDataV2& data) {
    sdkData = data;
    sdkDataTried_ = true;
  }

  void InitSDKManager();
  // Runs once per run; later calls are logged and ignored.
  void InitSdk();

  void LoadRewardVideo();
  // `callback` runs once when the reward is earned (never on an early close); with
  // notUseThanks the thanks letter is never shown for this request.
  void ShowRewardVideo(RewardVideoCallBack callback, bool notUseThanks = false);
  void AddRewardVideoCount() { ++curShowAdCount; }
  void LoadInterAd();
  void ShowInterAd();
  // HYKB's age-compliance check, through the bootstrap; not for Brimble and Caskel.
  void CallKBFcm();
  // The thanks letter for `callback`, outside the count (the tip screen's way out when
  // no ad can be had).
  void ShowThanksLetter(RewardVideoCallBack callback);
  // An ad network was started and one is switched on to serve.
  bool AdNetworkAvailable() const;
  // Failed rewarded-video loads in a row of the serving network (0 without one).
  int RewardVideoLoadFailuresInRow() const;
  // The switches named in a settings section ({"TopOn": false, "Admob": true, ...});
  // false with `error` naming the field when one is not a bool or unknown. Used by the
  // desktop bootstrap before start-up.
  bool ApplySwitchSettings(const nlohmann::json& section, std::string& error);
  // Moves `obj` under the hub, keeping where it is in the world.
  void SetParent(engine::GameObject* obj);

  // The network that serves the advertising operations now, or null (with its
  // name, "None" when no switch is on).
  IAdNetwork* ServingNetwork(std::string& name) const;
  bool sdkInitialised() const { return sdkInitialised_; }

  static int AddRequestListener(RequestListener listener);
  static void RemoveRequestListener(int id);

 private:
  void EnsureAdapters();
  engine::GameObject* InactiveChild(const std::string& name);
  IAdNetwork* ServingNetworkOrLog(const std::string& operation, std::string& name) const;
  // True (logged) while outside services may not run (ServiceConsent).
  static bool HeldByConsent(const char* operation);
  ThanksUI* FindOrCreateThanksUI();
  static void Notify(const std::string& operation, const std::string& network);
  static std::map<int, RequestListener>& Listeners();

  std::optional<SDKDataV2> sdkData;
  bool sdkDataTried_ = false;
  bool sdkInitialised_ = false;
};
