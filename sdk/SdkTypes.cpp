#include "sdk/SdkTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "sdk/AdmobSDK.h"
#include "sdk/EADType.h"
#include "sdk/Game4399SDK.h"
#include "sdk/GdtSDK.h"
#include "sdk/GiftCodeManager.h"
#include "sdk/GiftCodeUI.h"
#include "sdk/HykbSDK.h"
#include "sdk/MessageAdsTweenUI.h"
#include "sdk/MessageAdsUI.h"
#include "sdk/QZMiniGameSDK.h"
#include "sdk/QZTapSDK.h"
#include "sdk/RateUsPanel.h"
#include "sdk/SDKManager.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/TapAdn.h"
#include "sdk/TapFcm.h"
#include "sdk/ThanksUI.h"
#include "sdk/TopOnInter.h"
#include "sdk/TopOnRewardVideo.h"
#include "sdk/TopOnSDK.h"
#include "sdk/UmengSDK.h"
#include "sdk/sim/SimAdOverlay.h"
#include "sdk/sim/SimAdRunner.h"
#include "sdk/sim/SimTapSignInPanel.h"

namespace {

void RegisterAdapters(engine::TypeRegistry& r) {
  r.RegisterEnum<EADType>("EADType", {{"VelloAds", EADType::VelloAds}, {"Admob", EADType::Admob}, {"Gad", EADType::Gad},
                                      {"TT", EADType::TT}, {"Yomob", EADType::Yomob}, {"TopOn", EADType::TopOn},
                                      {"AU4399", EADType::AU4399}, {"None", EADType::None}});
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
