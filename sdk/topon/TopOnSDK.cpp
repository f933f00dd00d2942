/*
 * Sets up the ad network and routes ad requests to the interstitial and rewarded placements.
 * InitTopOn reads the ids, configures and starts the chosen SDK, and last gives each placement its
 * id and the common scenario. Load requests ask the placement for readiness and skip the load if
 * an ad is waiting; a rewarded show that finds none falls back to a load and a tip.
 */
#include "sdk/topon/TopOnSDK.h"

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "sdk/AdNotReadyTip.h"
#include "sdk/AdSdks.h"
#include "sdk/IAdMediationSdk.h"
#include "sdk/SDKDataV2.h"
#include "sdk/SDKManagerV2.h"
#include "studio/Bootstrap.h"

void TopOnSDK::Awake() {
  engine::Log::Info("TopOnSDK   Instance = this;");
  SetInstance(this);
}

void TopOnSDK::InitId() {
  SDKManagerV2* hub = SDKManagerV2::Instance();
  const SDKDataV2* data = hub ? hub->SdkData() : nullptr;
  if (!data) {
    engine::Log::Error("TopOnSDK: no service record, the ids stay empty");
    return;
  }
  appId = data->topOnAndroidAppId;
  appKey = data->topOnAndroidAppKey;
  interId = data->topOnAndroidInterPlacementId;
  rewardVideoId = data->topOnAndroidRewardVideoPlacementId;
  engine::Log::Info("TopOn ID INIT : {} {} {}", appId, interId, rewardVideoId);
}

void TopOnSDK::InitTopOn() {
  InitId();
  IAdMediationSdk* sdk = AdSdks::Mediation();
  if (!sdk) {
    engine::Log::Error("TopOnSDK: no mediation SDK was chosen; the network stays off");
    // The placements are given their ids even with the network off, so placementId and scenarioId
    // are set in both cases.
    InitInter();
    InitRewardVideo();
    return;
  }
  IAdMediationSdk& network = *sdk;
  engine::Log::Info("Developer Version of the runtime: {}", engine::Application::version());
  engine::Log::Info("Developer init sdk");
  // Doubled braces print as single ones, so a 1920 by 1080 screen is logged as {1920, 1080}.
  engine::Log::Info(" Developer Screen size : {{{}, {}}}", engine::Screen::width(),
                    engine::Screen::height());

  Bootstrap* main = Bootstrap::Current();
  // Channel, custom values and the debug flag are set before Init, so they are in place when the
  // network starts. Without a bootstrap the channel is None and debug logging is off.
  network.SetChannel(ToString(main ? main->Channel() : EChannelType::None));
  network.SetSubChannel(kTestSubChannel);
  network.SetCustomMap({{kTestCustomKey, kTestCustomValue}});
  network.SetDebugLog(main && main->Debug());

  engine::Log::Info("Developer DataConsent: {}", network.consentLevel());
  engine::Log::Info("Developer isEUTrafic: {}", network.isEUTraffic());
  // The lambda refers to the SDK object itself, not to a local of this method, so it may run after
  // InitTopOn returns as long as the SDK lives.
  network.GetUserLocation([&network](bool inEU) {
    // Both conditions are needed: an EU user whose consent level is anything but "UNKNOWN" is not
    // shown the dialog.
    if (inEU && network.consentLevel() == "UNKNOWN") network.ShowConsentDialog();
  });
  network.SetDownloadListener([](const std::string& event, const std::string& details) {
    engine::Log::Info("Developer download {}: {}", event, details);
  });
  // The result is only logged; the placements below are set up whatever it turns out to be.
  network.Init(appId, appKey, [](bool ok, const std::string& message) {
    if (ok) {
      engine::Log::Info("Developer Develop callback SDK initSuccess   ----------------------");
    } else {
      engine::Log::Info("Developer callback SDK initFail------------------------:{}", message);
    }
  });
  InitInter();
  InitRewardVideo();
}

void TopOnSDK::InitInter() {
  // An empty interId makes the placement fall back to its built-in default id.
  if (TopOnInter* placement = inter.get()) placement->Init(interId, scenarioId);
}

void TopOnSDK::InitRewardVideo() {
  if (TopOnRewardVideo* placement = rewardVideo.get()) placement->Init(rewardVideoId, scenarioId);
}

void TopOnSDK::LoadRewardVideo() {
  TopOnRewardVideo* placement = rewardVideo.get();
  if (!placement) {
    engine::Log::Error("TopOnSDK: no rewarded-video placement");
    return;
  }
  if (!placement->IsReady()) placement->LoadRewardVideo();
}

void TopOnSDK::ShowRewardVideo(RewardVideoCallBack callBack) {
  TopOnRewardVideo* placement = rewardVideo.get();
  if (placement && placement->IsReady()) {
    placement->ShowRewardVideo(std::move(callBack));
    return;
  }
  LoadRewardVideo();
  AdNotReadyTip::Show();
}

int TopOnSDK::RewardVideoLoadFailuresInRow() const {
  const TopOnRewardVideo* placement = rewardVideo.get();
  // Without a placement this gives 0, the same as a placement with no failures.
  return placement ? placement->loadFailuresInRow() : 0;
}

void TopOnSDK::LoadInter() {
  TopOnInter* placement = inter.get();
  if (!placement) {
    engine::Log::Error("TopOnSDK: no interstitial placement");
    return;
  }
  if (!placement->IsReady()) placement->LoadInter();
}

void TopOnSDK::ShowInter() {
  if (TopOnInter* placement = inter.get()) placement->ShowInter();
}

void TopOnSDK::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TopOnSDK, engine::Behaviour>("TopOnSDK")
      .Field("scenarioId", &TopOnSDK::scenarioId)
      .Field("inter", &TopOnSDK::inter)
      .Field("rewardVideo", &TopOnSDK::rewardVideo)
      .Method("InitId", &TopOnSDK::InitId)
      .Method("InitTopOn", &TopOnSDK::InitTopOn)
      .Method("InitInter", &TopOnSDK::InitInter)
      .Method("InitRewardVideo", &TopOnSDK::InitRewardVideo)
      .Method("LoadRewardVideo", &TopOnSDK::LoadRewardVideo)
      .Method("LoadInter", &TopOnSDK::LoadInter)
      .Method("ShowInter", &TopOnSDK::ShowInter);
}
