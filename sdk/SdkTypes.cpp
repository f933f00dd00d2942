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

void RegisterAdapters(engine::TypeRegistry& r) {
  r.RegisterEnum<EADType>("EADType", {{"VelloAds", EADType::VelloAds},
                                      {"Admob", EADType::Admob},
                                      {"Gad", EADType::Gad},
                                      {"TT", EADType::TT},
                                      {"Yomob", EADType::Yomob},
                                      {"TopOn", EADType::TopOn},
                                      {"AU4399", EADType::AU4399},
                                      {"None", EADType::None}});
  SDKManagerV2::RegisterType(r);
  SDKManager::RegisterType(r);
  TopOnSDK::RegisterType(r);
  TopOnInter::RegisterType(r);
  TopOnRewardVideo::RegisterType(r);
  UmengSDK::RegisterType(r);
  AdmobSDK::RegisterType(r);
  TapAdn::RegisterType(r);
  Game4399SDK::RegisterType(r);
  GdtSDK::RegisterType(r);
  QZMiniGameSDK::RegisterType(r);
  HykbSDK::RegisterType(r);
  QZTapSDK::RegisterType(r);
  TapFcm::RegisterType(r);
  GiftCodeManager::RegisterType(r);
}

void RegisterPanels(engine::TypeRegistry& r) {
  ThanksUI::RegisterType(r);
  RateUsPanel::RegisterType(r);
  MessageAdsTweenUI::RegisterType(r);
  MessageAdsUI::RegisterType(r);
  GiftCodeUI::RegisterType(r);
}

void RegisterSimulators(engine::TypeRegistry& r) {
  SimAdOverlay::RegisterType(r);
  SimAdRunner::RegisterType(r);
  SimTapSignInPanel::RegisterType(r);
}

}  // namespace

void RegisterSdkTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::TypeRegistry& r = engine::TypeRegistry::Instance();
  RegisterAdapters(r);
  RegisterPanels(r);
  RegisterSimulators(r);
}
