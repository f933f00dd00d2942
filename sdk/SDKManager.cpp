/*
 * Gates the service start on consent, creates placeholder children for the switched-on networks
 * and steps through two advertising queues. InitSDKManager either runs InitSdk directly or hands
 * the privacy panel two callbacks, of which only the agreeing one leads to InitSdk. The queue
 * indices are members that move with each request, so asking for the next type changes state.
 */
#include "sdk/SDKManager.h"

#include "core/GameText.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "sdk/ServiceConsent.h"
#include "studio/Bootstrap.h"
#include "ui/PrivacyUI.h"

void SDKManager::Awake() {
  SetInstance(this);
  engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
}

// Loads on first use and tries only once: sdkDataTried_ is set before the load, so after a failure
// later calls return null without reading again. The pointer refers to the manager's own member
// and must not outlive the manager.
const SDKData* SDKManager::GetSdkData() {
  if (!sdkData_ && !sdkDataTried_) {
    sdkDataTried_ = true;
    sdkData_ = SDKData::Load();
  }
  return sdkData_ ? &*sdkData_ : nullptr;
}

bool SDKManager::SkipsConsent() const {
  return ServiceConsent::NotNeeded(privacyUI.get() != nullptr);
}

void SDKManager::InitSDKManager() {
  if (SkipsConsent()) {
    InitSdk();
    return;
  }
  // The panel answers later, when the manager may be gone, so the callback holds a Ref instead of
  // this.
  engine::Ref<SDKManager> self(this);
  privacyUI->ShowPrivacyUI(
      GameText::Get("privacy_agree"), GameText::Get("privacy_refuse"),
      [self] {
        // The agreement is recorded before the manager is looked up, so it is kept even if there
        // is no manager left to start.
        ServiceConsent::RecordAgreement();
        if (SDKManager* manager = self.get()) manager->InitSdk();
      },
      [] {
        if (engine::Application::platform() == engine::RuntimePlatform::Android)
          engine::Application::Quit();
      });
}

void SDKManager::InitSdk() {
  const std::pair<bool, const char*> children[] = {
      {Game4399, "Game4399"}, {TopOn, "TopOnSDK"}, {Admob, "AdmobSDK"}, {VelloAds, "VelloAdsSDK"},
      {Gad, "GdtSDK"},        {Umeng, "UMengSDK"}, {TT, "TTSDK"}};
  for (const auto& [on, name] : children) {
    if (!on) continue;
    engine::GameObject::Create(name, transform());
    // The string_view makes this compare characters; == on two const char* would compare
    // addresses.
    if (std::string_view(name) == "AdmobSDK") engine::Log::Info("admobtest{}", AdmobTest);
    if (std::string_view(name) == "UMengSDK") engine::Log::Info("init umeng");
  }
  engine::Log::Info("sdk manager init finish");
}

// Returns the entry at index and leaves index one past it; the wrap happens on the next call. With
// two entries and index 0, successive calls return entries 0 and 1, leaving index at 2, which is
// out of range and so restarts at entry 0. The range check also covers a queue that got shorter or
// an index set from outside.
EADType SDKManager::NextOf(const std::vector<EADType>& queue, int& index) {
  if (queue.empty()) return EADType::None;
  if (index < 0 || index >= static_cast<int>(queue.size())) index = 0;
  return queue[static_cast<std::size_t>(index++)];
}

EADType SDKManager::GetNextRewardVideoType() {
  return NextOf(rewardVideoQueue, curRewardVideoIndex);
}

EADType SDKManager::GetNextInterType() { return NextOf(interQueue, curInterIndex); }

void SDKManager::ShowRewardVideo(RewardVideoCallBack callback) {
  rewardVideoCallBack = std::move(callback);
  // The test itself advances the queue, whichever network comes up.
  if (GetNextRewardVideoType() == EADType::TopOn)
    engine::Log::Info("sdk manager show top on sdk rewardVideo");
}

void SDKManager::LoadRewardVideo() {
  if (TopOn) engine::Log::Info("sdk manager load top on sdk rewardVideo");
}

void SDKManager::LoadInterAd() { engine::Log::Info("load inter ad"); }

void SDKManager::ShowInterAd() {
  // Every call uses up one queue entry; the flag flips only when that entry is AU4399.
  if (GetNextInterType() == EADType::AU4399) interFullScreen = !interFullScreen;
}

void SDKManager::CallKBFcm() {
  Bootstrap* main = Bootstrap::Current();
  // The null test must stay first, since Title() is called through the pointer.
  if (!main || main->Title() == EGameType::Brimble || main->Title() == EGameType::Caskel) return;
  main->CallKBFcm();
}

// The queue indices, the stored callback and interFullScreen are not registered, as they are
// run-time state and not data.
void SDKManager::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<SDKManager, engine::Behaviour>("SDKManager")
      .Field("Admob", &SDKManager::Admob)
      .Field("AdmobTest", &SDKManager::AdmobTest)
      .Field("Gad", &SDKManager::Gad)
      .Field("Umeng", &SDKManager::Umeng)
      .Field("TT", &SDKManager::TT)
      .Field("kbFcm", &SDKManager::kbFcm)
      .Field("TopOn", &SDKManager::TopOn)
      .Field("Game4399", &SDKManager::Game4399)
      .Field("VelloAds", &SDKManager::VelloAds)
      .Field("privacyUI", &SDKManager::privacyUI)
      .Field("rewardVideoQueue", &SDKManager::rewardVideoQueue)
      .Field("interQueue", &SDKManager::interQueue)
      .Method("InitSDKManager", &SDKManager::InitSDKManager)
      .Method("LoadRewardVideo", &SDKManager::LoadRewardVideo)
      .Method("LoadInterAd", &SDKManager::LoadInterAd)
      .Method("ShowInterAd", &SDKManager::ShowInterAd)
      .Method("CallKBFcm", &SDKManager::CallKBFcm);
}
