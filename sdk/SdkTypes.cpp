/*
 * Makes the SDK adapters, panels and simulator components known to the engine's TypeRegistry by
 * name. RegisterSdkTypes is the one entry point: its first call fetches the registry singleton and
 * hands it to three local helpers in turn. Each helper calls the static RegisterType of the
 * classes in its group, where a class lists its own base, fields and methods, as AdmobSDK does. A
 * new component therefore needs its header included and a call added to the matching helper.
 */
#include "sdk/SdkTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "sdk/EADType.h"
#include "sdk/SDKManager.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/admob/AdmobSDK.h"
#include "sdk/channels/Game4399SDK.h"
#include "sdk/channels/GdtSDK.h"
#include "sdk/channels/QZMiniGameSDK.h"
#include "sdk/giftcode/GiftCodeManager.h"
#include "sdk/hykb/HykbSDK.h"
#include "sdk/panels/GiftCodeUI.h"
#include "sdk/panels/MessageAdsTweenUI.h"
#include "sdk/panels/MessageAdsUI.h"
#include "sdk/panels/RateUsPanel.h"
#include "sdk/panels/ThanksUI.h"
#include "sdk/sim/SimAdOverlay.h"
#include "sdk/sim/SimAdRunner.h"
#include "sdk/sim/SimTapSignInPanel.h"
#include "sdk/tapadn/TapAdn.h"
#include "sdk/taptap/QZTapSDK.h"
#include "sdk/taptap/TapFcm.h"
#include "sdk/topon/TopOnInter.h"
#include "sdk/topon/TopOnRewardVideo.h"
#include "sdk/topon/TopOnSDK.h"
#include "sdk/umeng/UmengSDK.h"

namespace {

void RegisterAdapters(engine::TypeRegistry& registry) {
  // Strings and enumerators are paired by hand; an enumerator missing from this list gets no name
  // in the registry.
  registry.RegisterEnum<EADType>("EADType", {{"VelloAds", EADType::VelloAds},
                                             {"Admob", EADType::Admob},
                                             {"Gad", EADType::Gad},
                                             {"TT", EADType::TT},
                                             {"Yomob", EADType::Yomob},
                                             {"TopOn", EADType::TopOn},
                                             {"AU4399", EADType::AU4399},
                                             {"None", EADType::None}});
  SDKManagerV2::RegisterType(registry);
  SDKManager::RegisterType(registry);
  TopOnSDK::RegisterType(registry);
  TopOnInter::RegisterType(registry);
  TopOnRewardVideo::RegisterType(registry);
  UmengSDK::RegisterType(registry);
  AdmobSDK::RegisterType(registry);
  TapAdn::RegisterType(registry);
  Game4399SDK::RegisterType(registry);
  GdtSDK::RegisterType(registry);
  QZMiniGameSDK::RegisterType(registry);
  HykbSDK::RegisterType(registry);
  QZTapSDK::RegisterType(registry);
  TapFcm::RegisterType(registry);
  GiftCodeManager::RegisterType(registry);
}

void RegisterPanels(engine::TypeRegistry& registry) {
  ThanksUI::RegisterType(registry);
  RateUsPanel::RegisterType(registry);
  MessageAdsTweenUI::RegisterType(registry);
  MessageAdsUI::RegisterType(registry);
  GiftCodeUI::RegisterType(registry);
}

void RegisterSimulators(engine::TypeRegistry& registry) {
  SimAdOverlay::RegisterType(registry);
  SimAdRunner::RegisterType(registry);
  SimTapSignInPanel::RegisterType(registry);
}

}  // namespace

void RegisterSdkTypes() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call made while registration is running returns at once
  // instead of registering everything twice. The flag is a plain bool, so calls must come from one
  // thread.
  done = true;
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  RegisterAdapters(registry);
  RegisterPanels(registry);
  RegisterSimulators(registry);
}
