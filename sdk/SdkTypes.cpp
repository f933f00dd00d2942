#include "sdk/SdkTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "sdk/MessageAdsTweenUI.h"
#include "sdk/MessageAdsUI.h"
#include "sdk/RateUsPanel.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/ThanksUI.h"
#include "sdk/TopOnInter.h"
#include "sdk/TopOnRewardVideo.h"
#include "sdk/TopOnSDK.h"
#include "sdk/UmengSDK.h"
#include "sdk/sim/SimAdOverlay.h"
#include "sdk/sim/SimAdRunner.h"

namespace {

void RegisterAdapters(engine::TypeRegistry& r) {
  r.Register<SDKManagerV2, engine::Behaviour>("SDKManagerV2")
      .Field("useThanks", &SDKManagerV2::useThanks)
      .Field("thankShowAdCount", &SDKManagerV2::thankShowAdCount)
      .Field("topOnSDK", &SDKManagerV2::topOnSDK)
      .Field("umengSDK", &SDKManagerV2::umengSDK)
      .Field("admobSDK", &SDKManagerV2::admobSDK)
      .Field("tapAdnSDK", &SDKManagerV2::tapAdnSDK)
      .Field("thanksUI", &SDKManagerV2::thanksUI)
      .Field("Admob", &SDKManagerV2::Admob)
      .Field("AdmobTest", &SDKManagerV2::AdmobTest)
      .Field("Umeng", &SDKManagerV2::Umeng)
      .Field("HYKB", &SDKManagerV2::HYKB)
      .Field("TapTap", &SDKManagerV2::TapTap)
      .Field("TopOn", &SDKManagerV2::TopOn)
      .Field("tapAdn", &SDKManagerV2::tapAdn)
      .Field("Game4399", &SDKManagerV2::Game4399)
      .Field("noSDK", &SDKManagerV2::noSDK)
      .Method("InitSDKManager", &SDKManagerV2::InitSDKManager)
      .Method("InitSdk", &SDKManagerV2::InitSdk)
      .Method("LoadRewardVideo", &SDKManagerV2::LoadRewardVideo)
      .Method("AddRewardVideoCount", &SDKManagerV2::AddRewardVideoCount)
      .Method("LoadInterAd", &SDKManagerV2::LoadInterAd)
      .Method("ShowInterAd", &SDKManagerV2::ShowInterAd)
      .Method("CallKBFcm", &SDKManagerV2::CallKBFcm)
      .Method("SetParent", &SDKManagerV2::SetParent);
  r.Register<TopOnSDK, engine::Behaviour>("TopOnSDK")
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
  r.Register<TopOnInter, engine::Behaviour>("TopOnInter")
      // The two fields live on TopOnPlacement, hence the explicit member type.
      .Field<std::string>("placementId", &TopOnInter::placementId)
      .Field<std::string>("scenarioId", &TopOnInter::scenarioId)
      .Method("LoadInter", &TopOnInter::LoadInter)
      .Method("ShowInter", &TopOnInter::ShowInter);
  r.Register<TopOnRewardVideo, engine::Behaviour>("TopOnRewardVideo")
      .Field<std::string>("placementId", &TopOnRewardVideo::placementId)
      .Field<std::string>("scenarioId", &TopOnRewardVideo::scenarioId)
      .Method("LoadRewardVideo", &TopOnRewardVideo::LoadRewardVideo);
  r.Register<UmengSDK, engine::Behaviour>("UmengSDK")
      .Method("InitUmeng", &UmengSDK::InitUmeng)
      .Method("StartLevel", &UmengSDK::HookStartLevel)
      .Method("FinishLevel", &UmengSDK::HookFinishLevel)
      .Method("FailLevel", &UmengSDK::HookFailLevel)
      .Method("PageBegin", &UmengSDK::HookPageBegin)
      .Method("PageEnd", &UmengSDK::HookPageEnd)
      .Method("PlayerLevel", &UmengSDK::HookPlayerLevel)
      .Method("Event", &UmengSDK::HookEvent);
}

void RegisterPanels(engine::TypeRegistry& r) {
  r.Register<ThanksUI, BasePanelUI>("ThanksUI")
      .Field("contentText", &ThanksUI::contentText)
      .Field("getRewardText", &ThanksUI::getRewardText)
      .Field("qqText", &ThanksUI::qqText)
      .Field("gameInfoText", &ThanksUI::gameInfoText)
      .Field("getRewardBtn", &ThanksUI::getRewardBtn)
      .Field("qqBtn", &ThanksUI::qqBtn)
      .Field("gameInfoBtn", &ThanksUI::gameInfoBtn)
      .Method("GetReward", &ThanksUI::GetReward)
      .Method("QQBtnPress", &ThanksUI::QQBtnPress);
  r.Register<RateUsPanel, BasePanelUI>("RateUsPanel")
      .Field("rateButton", &RateUsPanel::rateButton)
      .Field("contentText", &RateUsPanel::contentText);
  r.Register<MessageAdsTweenUI, BasePanelUI>("MessageAdsTweenUI")
      .Field("fromPos", &MessageAdsTweenUI::fromPos)
      .Field("toPos", &MessageAdsTweenUI::toPos)
      .Field("tweenSeconds", &MessageAdsTweenUI::tweenSeconds)
      .Field("adsBtn", &MessageAdsTweenUI::adsBtn)
      .Method("PlayTween", &MessageAdsTweenUI::PlayTween);
  r.Register<MessageAdsUI, BasePanelUI>("MessageAdsUI");
}

void RegisterSimulators(engine::TypeRegistry& r) {
  r.Register<SimAdOverlay, engine::Behaviour>("SimAdOverlay")
      .Field("placementId", &SimAdOverlay::placementId)
      .Field("rewardSeconds", &SimAdOverlay::rewardSeconds)
      .Field("interCloseSeconds", &SimAdOverlay::interCloseSeconds)
      .Field("closeButton", &SimAdOverlay::closeButton)
      .Field("countdownText", &SimAdOverlay::countdownText);
  r.Register<SimAdRunner, engine::Behaviour>("SimAdRunner");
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
