#include "sdk/SDKManagerV2.h"

#include "engine/reflect/TypeRegistry.h"
#include "studio/Bootstrap.h"
#include "engine/assets/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "sdk/ThanksUI.h"
#include "sdk/TopOnSDK.h"
#include "sdk/UmengSDK.h"

namespace {

IAdNetwork* AsNetwork(const engine::Ref<engine::Behaviour>& ref) { return dynamic_cast<IAdNetwork*>(ref.get()); }

void Activate(engine::Component* adapter) {
  if (adapter) adapter->gameObject()->SetActive(true);
}

int& NextListenerId() {
  static int next = 1;
  return next;
}

}  // namespace

void SDKManagerV2::Awake() {
  SetInstance(this);
  engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
  EnsureAdapters();
}

void SDKManagerV2::EnsureAdapters() {
  if (!topOnSDK) {
    engine::GameObject* holder = engine::GameObject::Create("TopOnSDK", transform());
    holder->SetActive(false);
    auto* adapter = holder->AddComponent<TopOnSDK>();
    adapter->inter.Reset(engine::GameObject::Create("Inter", holder->transform())->AddComponent<TopOnInter>());
    adapter->rewardVideo.Reset(
        engine::GameObject::Create("RewardVideo", holder->transform())->AddComponent<TopOnRewardVideo>());
    topOnSDK.Reset(adapter);
  }
  if (!umengSDK) {
    engine::GameObject* holder = engine::GameObject::Create("UMengSDK", transform());
    holder->SetActive(false);
    umengSDK.Reset(holder->AddComponent<UmengSDK>());
  }
}

const SDKDataV2* SDKManagerV2::SdkData() {
  if (!sdkData && !sdkDataTried_) {
    sdkDataTried_ = true;
    sdkData = SDKDataV2::Load();
  }
  return sdkData ? &*sdkData : nullptr;
}

void SDKManagerV2::InitSDKManager() { InitSdk(); }

void SDKManagerV2::InitSdk() {
  if (sdkInitialised_) {
    engine::Log::Warning("SDKManagerV2: the services were already initialised");
    return;
  }
  sdkInitialised_ = true;
  engine::Log::Info("初始化 sdk manager v2");
  if (TopOn) {
    Activate(topOnSDK.get());
    if (TopOnSDK* adapter = topOnSDK.get()) adapter->InitTopOn();
  }
  if (Umeng) {
    Activate(umengSDK.get());
    if (UmengSDK* adapter = umengSDK.get()) adapter->InitUmeng();
  }
  if (HYKB) engine::Log::Info("SDKManagerV2: the HYKB service is not part of this build");
  if (Game4399) engine::Log::Info("SDKManagerV2: the 4399 service is not part of this build");
  if (TapTap) engine::Log::Info("SDKManagerV2: the TapTap service is not part of this build");
  if (Admob) Activate(admobSDK.get());
  if (tapAdn) Activate(tapAdnSDK.get());
}

IAdNetwork* SDKManagerV2::ServingNetwork(std::string& name) const {
  if (Admob) {
    name = "Admob";
    return AsNetwork(admobSDK);
  }
  if (TopOn) {
    name = "TopOn";
    return topOnSDK.get();
  }
  if (tapAdn) {
    name = "tapAdn";
    return AsNetwork(tapAdnSDK);
  }
  name = "None";
  return nullptr;
}

void SDKManagerV2::LoadRewardVideo() {
  ++rewardVideoLoads;
  std::string name;
  IAdNetwork* network = ServingNetwork(name);
  Notify("LoadRewardVideo", name);
  if (network) network->LoadRewardVideo();
}

void SDKManagerV2::ShowRewardVideo(RewardVideoCallBack callback, bool notUseThanks) {
  ++rewardVideoShows;
  engine::Log::Info("curShowAdCount : {}  thankShowAdCount : {}", curShowAdCount, thankShowAdCount);
  if (!notUseThanks && useThanks && curShowAdCount >= thankShowAdCount) {
    curShowAdCount = 0;
    engine::Log::Info("reset curShowAdCount : {}  thankShowAdCount : {}", curShowAdCount, thankShowAdCount);
    ShowThanksLetter(std::move(callback));
    return;
  }
  std::string name;
  IAdNetwork* network = ServingNetwork(name);
  Notify("ShowRewardVideo", name);
  if (!network) return;
  engine::Ref<SDKManagerV2> self(this);
  network->ShowRewardVideo([self, callback, name] {
    Notify("Reward", name);
    if (callback) callback();
    if (SDKManagerV2* hub = self.get()) ++hub->curShowAdCount;
  });
}

void SDKManagerV2::LoadInterAd() {
  engine::Log::Info("load inter ad");
  ++interAdLoads;
  std::string name;
  IAdNetwork* network = ServingNetwork(name);
  Notify("LoadInterAd", name);
  if (network) network->LoadInterAd();
}

void SDKManagerV2::ShowInterAd() {
  // Full-screen ads never stack: the one on screen (or the letter in its place) holds the pause.
  if (engine::Time::paused()) {
    engine::Log::Info("SDKManagerV2: no interstitial while another ad is on screen");
    return;
  }
  ++interAdShows;
  std::string name;
  IAdNetwork* network = ServingNetwork(name);
  Notify("ShowInterAd", name);
  // TapAd's interstitials are loaded but never shown.
  if (network && name != "tapAdn") network->ShowInterAd();
}

void SDKManagerV2::CallKBFcm() {
  Bootstrap* main = Bootstrap::Current();
  if (!main || main->Title() == EGameType::Brimble || main->Title() == EGameType::Caskel) return;
  main->CallKBFcm();
}

void SDKManagerV2::SetParent(engine::GameObject* obj) {
  if (obj) obj->transform()->SetParent(transform(), true);
}

void SDKManagerV2::ShowThanksLetter(RewardVideoCallBack callback) {
  ThanksUI* letter = FindOrCreateThanksUI();
  Notify("ShowThanks", letter ? "ThanksUI" : "None");
  if (!letter) {
    engine::Log::Error("SDKManagerV2: no thanks letter ({} could not be made)", kThanksTemplate);
    return;
  }
  letter->Show(std::move(callback));
}

ThanksUI* SDKManagerV2::FindOrCreateThanksUI() {
  if (ThanksUI* held = thanksUI.get()) return held;
  engine::SceneManager& scenes = engine::SceneManager::Current();
  if (ThanksUI* found = scenes.FindObjectOfType<ThanksUI>(true)) {
    thanksUI.Reset(found);
    return found;
  }
  auto tpl = engine::Resources::Load<engine::Template>(kThanksTemplate);
  engine::GameObject* made = tpl ? tpl->Instantiate() : nullptr;
  if (!made) return nullptr;
  scenes.DontDestroyOnLoad(made);
  thanksUI.Reset(made->GetComponent<ThanksUI>());
  return thanksUI.get();
}

int SDKManagerV2::AddRequestListener(RequestListener listener) {
  int id = NextListenerId()++;
  Listeners()[id] = std::move(listener);
  return id;
}

void SDKManagerV2::RemoveRequestListener(int id) { Listeners().erase(id); }

void SDKManagerV2::Notify(const std::string& operation, const std::string& network) {
  auto listeners = Listeners();  // a listener may remove itself
  for (auto& [id, listener] : listeners) listener(operation, network);
}

std::map<int, SDKManagerV2::RequestListener>& SDKManagerV2::Listeners() {
  static std::map<int, RequestListener> listeners;
  return listeners;
}

void SDKManagerV2::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<SDKManagerV2, engine::Behaviour>("SDKManagerV2")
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
}
