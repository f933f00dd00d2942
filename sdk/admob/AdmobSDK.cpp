/*
 * Adapts AdMob to the hub: it settles the app and unit ids, then leaves loading, showing and event
 * handling to a SingleNetworkAds member. Awake fixes the order: the main thread is recorded first,
 * the ids are resolved and handed over next, and only then does the SDK start. Update delivers
 * events queued by other threads, and OnDestroy stops listening.
 */
#include "sdk/admob/AdmobSDK.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "sdk/AdNotReadyTip.h"
#include "sdk/AdSdks.h"
#include "sdk/SDKDataV2.h"
#include "sdk/SDKManagerV2.h"

namespace {

// Substitutes the built-in id for an empty one and logs it, so a missing configuration shows in
// the log instead of reaching the SDK as an empty id.
std::string OrDefault(const std::string& configured, const char* fallback, const char* unit) {
  if (!configured.empty()) return configured;
  engine::Log::Info("Admob: no {} id configured, using the default {}", unit, fallback);
  return fallback;
}

}  // namespace

// The getter runs at each use, so the SDK need not be chosen yet when this component is
// constructed.
AdmobSDK::AdmobSDK() : ads_("Admob", [] { return AdSdks::Admob(); }) {}

// The hub's object survives scene loads, and this one with it, as a child.
void AdmobSDK::Awake() {
  SetInstance(this);
  ads_.SetMainThread(std::this_thread::get_id());
  InitAdmobID();
  InitAdmob(admobTest);
}

void AdmobSDK::Update() { ads_.Drain(); }

void AdmobSDK::OnDestroy() { ads_.Stop(); }

void AdmobSDK::InitAdmobID() {
  SDKManagerV2* hub = SDKManagerV2::Instance();
  const SDKDataV2* data = hub ? hub->SdkData() : nullptr;
  // Declared at function level because data may point to it until the last id has been read.
  SDKDataV2 empty;
  if (!data) {
    engine::Log::Error("AdmobSDK: no service record, the default ids serve");
    data = &empty;
  }
  appID = OrDefault(data->admobAndroidAppID, kDefaultAppID, "app");
  bannerID = OrDefault(data->admobAndroidBannerID, kDefaultBannerID, "banner");
  interstitialID =
      OrDefault(data->admobAndroidInterstitialID, kDefaultInterstitialID, "interstitial");
  rewardVideoID = OrDefault(data->admobAndroidRewardVideoID, kDefaultRewardVideoID, "rewarded");
  nativeID = OrDefault(data->admobAndroidNatieID, kDefaultNativeID, "native");
  // Test mode replaces the four unit ids but keeps the app id. It has to come before SetUnits,
  // which copies the interstitial and rewarded ids.
  if (admobTest) {
    bannerID = kTestBannerID;
    interstitialID = kTestInterstitialID;
    rewardVideoID = kTestRewardVideoID;
    nativeID = kTestNativeID;
  }
  ads_.SetUnits(interstitialID, rewardVideoID);
}

// The flag is only logged here; test mode has already taken effect through the ids.
void AdmobSDK::InitAdmob(bool isTest) {
  engine::Log::Info("admobtest {}", isTest);
  ads_.Start(appID);
}

void AdmobSDK::LoadRewardVideo() {
  engine::Log::Info("Requesting Rewarded Ad.");
  ads_.LoadReward();
}

void AdmobSDK::ShowRewardVideo(RewardVideoCallBack callBack) {
  rewardVideoCallBack = nullptr;
  // When this fails the callback is already gone with the call, so the load requested below does
  // not pay it later; the player has to ask again.
  if (ads_.ShowReward(std::move(callBack))) return;
  ads_.LoadReward();
  AdNotReadyTip::Show();
}

// Assigns and returns in one step: the member keeps the answer of the latest query and can be out
// of date by the next one.
bool AdmobSDK::IsRewardVideoReady() { return isRewardADLoad = ads_.RewardReady(); }

bool AdmobSDK::IsInterAdReady() { return isInterAdLoad = ads_.InterReady(); }

void AdmobSDK::LoadInterAd() { ads_.LoadInter(); }

void AdmobSDK::ShowInterAd() { ads_.ShowInter(); }

// The desktop ad network has no banners.
void AdmobSDK::ShowBanner() {}
void AdmobSDK::HideBanner() {}

// The ids are left out of the registered fields because InitAdmobID overwrites them from the
// service record or the defaults.
void AdmobSDK::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<AdmobSDK, engine::Behaviour>("AdmobSDK")
      .Field("admobTest", &AdmobSDK::admobTest)
      .Method("InitAdmobID", &AdmobSDK::InitAdmobID)
      .Method("LoadRewardVideo", &AdmobSDK::LoadRewardVideo)
      .Method("LoadInterAd", &AdmobSDK::LoadInterAd)
      .Method("ShowInterAd", &AdmobSDK::ShowInterAd)
      .Method("ShowBanner", &AdmobSDK::ShowBanner)
      .Method("HideBanner", &AdmobSDK::HideBanner);
}
