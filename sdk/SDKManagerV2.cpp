/*
 * Builds a child object for each missing service adapter, starts the switched-on ones once consent
 * allows it, and routes advertising requests to a single network. Awake creates the adapters
 * inactive; InitSDKManager checks consent and InitSdk then activates and initialises them. A
 * request passes the consent gate, is counted, has its network chosen by ServingNetwork, is told
 * to the listeners and only then reaches the network. Switches have to be set before InitSdk,
 * which reads them once, while ServingNetwork reads them again at each request. Listeners are
 * static and shared, so they do not belong to one hub.
 */
#include "sdk/SDKManagerV2.h"

#include <nlohmann/json.hpp>

#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "sdk/ServiceConsent.h"
#include "sdk/admob/AdmobSDK.h"
#include "sdk/channels/Game4399SDK.h"
#include "sdk/hykb/HykbSDK.h"
#include "sdk/panels/ThanksUI.h"
#include "sdk/tapadn/TapAdn.h"
#include "sdk/taptap/QZTapSDK.h"
#include "sdk/taptap/TapFcm.h"
#include "sdk/topon/TopOnSDK.h"
#include "sdk/umeng/UmengSDK.h"
#include "studio/Bootstrap.h"

namespace {

// A cast across to an interface that Behaviour does not itself provide, so it has to be dynamic.
// It gives null both for an empty reference and for a component that does not implement
// IAdNetwork.
IAdNetwork* AsNetwork(const engine::Ref<engine::Behaviour>& ref) {
  return dynamic_cast<IAdNetwork*>(ref.get());
}

// Turns on the adapter's own object; null is ignored, so callers can pass an empty reference's
// pointer.
void Activate(engine::Component* adapter) {
  if (adapter) adapter->gameObject()->SetActive(true);
}

// Returned by reference so that the caller's ++ advances the counter. Ids run 1, 2, 3 and so on; 0
// is not handed out.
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

// Fills only the references that are still empty, so adapters supplied by the data are kept.
void SDKManagerV2::EnsureAdapters() {
  if (!topOnSDK) {
    engine::GameObject* holder = engine::GameObject::Create("TopOnSDK", transform());
    // Set inactive before the component is added, so that the adapter does not wake until InitSdk
    // activates its object. InactiveChild keeps the same order for the others.
    holder->SetActive(false);
    auto* adapter = holder->AddComponent<TopOnSDK>();
    // The adapter's two parts sit on children of the same holder and are linked here, before the
    // adapter is published in topOnSDK.
    adapter->inter.Reset(
        engine::GameObject::Create("Inter", holder->transform())->AddComponent<TopOnInter>());
    adapter->rewardVideo.Reset(engine::GameObject::Create("RewardVideo", holder->transform())
                                   ->AddComponent<TopOnRewardVideo>());
    topOnSDK.Reset(adapter);
  }
  if (!umengSDK) umengSDK.Reset(InactiveChild("UMengSDK")->AddComponent<UmengSDK>());
  if (!admobSDK) admobSDK.Reset(InactiveChild("AdmobSDK")->AddComponent<AdmobSDK>());
  if (!tapAdnSDK) tapAdnSDK.Reset(InactiveChild("TapAdn")->AddComponent<TapAdn>());
  if (!game4399SDK) game4399SDK.Reset(InactiveChild("Game4399")->AddComponent<Game4399SDK>());
  if (!hykbSDK) hykbSDK.Reset(InactiveChild("HykbSDK")->AddComponent<HykbSDK>());
  if (!tapSDK) {
    engine::GameObject* holder = InactiveChild("TapSDK");
    auto* adapter = holder->AddComponent<QZTapSDK>();
    engine::GameObject* fcmHolder = engine::GameObject::Create("TapFcm", holder->transform());
    // TapFcm has its own inactive object, so activating the tapSDK object does not switch this one
    // on.
    fcmHolder->SetActive(false);
    adapter->tapFcm.Reset(fcmHolder->AddComponent<TapFcm>());
    tapSDK.Reset(adapter);
  }
  // Has to follow the tapSDK block. It takes the part from whichever adapter is in place, built
  // here or supplied by the data, and stays empty if that adapter has none.
  if (!tapFcmSDK) tapFcmSDK = tapSDK.get() ? tapSDK.get()->tapFcm : engine::Ref<TapFcm>();
}

engine::GameObject* SDKManagerV2::InactiveChild(const std::string& name) {
  engine::GameObject* holder = engine::GameObject::Create(name, transform());
  holder->SetActive(false);
  return holder;
}

// One load attempt per hub: the flag is set first, so a failed load is not repeated. SetSdkData
// sets the same flag, so a record given before the first use prevents the load altogether.
const SDKDataV2* SDKManagerV2::SdkData() {
  if (!sdkData && !sdkDataTried_) {
    sdkDataTried_ = true;
    sdkData = SDKDataV2::Load();
  }
  return sdkData ? &*sdkData : nullptr;
}

void SDKManagerV2::InitSDKManager() {
  // Returning here leaves sdkInitialised_ false, so a later call can still start the services once
  // consent is given.
  if (!ServiceConsent::ServicesAllowed()) {
    engine::Log::Info("SDKManagerV2: no consent to outside services; none is started");
    return;
  }
  InitSdk();
}

bool SDKManagerV2::HeldByConsent(const char* operation) {
  if (ServiceConsent::ServicesAllowed()) return false;
  engine::Log::Info("SDKManagerV2: {} skipped, outside services are off", operation);
  return true;
}

// Does not ask about consent itself; InitSDKManager does that before calling. Several ad networks
// can be started here, although only one of them serves requests. Each adapter's object is
// activated before its init method is called.
void SDKManagerV2::InitSdk() {
  if (sdkInitialised_) {
    engine::Log::Warning("SDKManagerV2: the services were already initialised");
    return;
  }
  // Set before any adapter starts, so a call made from within an adapter's initialisation is
  // turned away as well.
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
  if (HYKB) {
    Activate(hykbSDK.get());
    if (HykbSDK* adapter = hykbSDK.get()) adapter->InitSDK();
  }
  if (Game4399) {
    Activate(game4399SDK.get());
    if (Game4399SDK* adapter = game4399SDK.get()) adapter->InitSDK();
  }
  if (TapTap) {
    Activate(tapSDK.get());
    if (QZTapSDK* adapter = tapSDK.get()) adapter->InitTap();
  }
  if (Admob) {
    // Read when its object wakes, so it is set first.
    if (auto* adapter = dynamic_cast<AdmobSDK*>(admobSDK.get())) adapter->admobTest = AdmobTest;
    Activate(admobSDK.get());
  }
  if (tapAdn) {
    Activate(tapAdnSDK.get());
    // As with Admob, a different component in this slot is activated without the InitId call.
    if (auto* adapter = dynamic_cast<TapAdn*>(tapAdnSDK.get())) adapter->InitId();
  }
}

// The flag is needed because ServingNetwork looks only at switches and references, and the
// adapters exist from Awake on, before anything has started.
bool SDKManagerV2::AdNetworkAvailable() const {
  std::string name;
  return sdkInitialised_ && ServingNetwork(name) != nullptr;
}

int SDKManagerV2::RewardVideoLoadFailuresInRow() const {
  std::string name;
  const IAdNetwork* network = ServingNetwork(name);
  return network ? network->RewardVideoLoadFailuresInRow() : 0;
}

// Tells the two reasons for a null network apart by name: "None" means no switch is on, while any
// other name means that switch is on but its reference gave no IAdNetwork.
IAdNetwork* SDKManagerV2::ServingNetworkOrLog(const std::string& operation,
                                              std::string& name) const {
  IAdNetwork* network = ServingNetwork(name);
  if (!network && name == "None") {
    engine::Log::Info("SDKManagerV2: {} ignored, no ad network is switched on", operation);
  } else if (!network) {
    engine::Log::Info("SDKManagerV2: {} ignored, the {} switch is on but it has no adapter",
                      operation, name);
  }
  return network;
}

// All or nothing: the first loop checks every entry and the second one writes. For {"Admob": true,
// "TopOn": 1} the result is false with "settings: services.TopOn: not true or false", and Admob
// keeps its old value. An empty object succeeds and changes nothing.
bool SDKManagerV2::ApplySwitchSettings(const nlohmann::json& section, std::string& error) {
  const std::map<std::string, bool SDKManagerV2::*> switches = {
      {"Admob", &SDKManagerV2::Admob},   {"AdmobTest", &SDKManagerV2::AdmobTest},
      {"Umeng", &SDKManagerV2::Umeng},   {"HYKB", &SDKManagerV2::HYKB},
      {"TapTap", &SDKManagerV2::TapTap}, {"TopOn", &SDKManagerV2::TopOn},
      {"tapAdn", &SDKManagerV2::tapAdn}, {"Game4399", &SDKManagerV2::Game4399},
      {"noSDK", &SDKManagerV2::noSDK},   {"useThanks", &SDKManagerV2::useThanks}};
  if (!section.is_object()) {
    error = "settings: services: not an object";
    return false;
  }
  for (const auto& [key, value] : section.items()) {
    auto it = switches.find(key);
    if (it == switches.end() || !value.is_boolean()) {
      error = "settings: services." + key +
              (it == switches.end() ? ": not a switch" : ": not true or false");
      return false;
    }
  }
  // at() cannot throw here, as the loop above has found every key in the table.
  for (const auto& [key, value] : section.items()) this->*(switches.at(key)) = value.get<bool>();
  return true;
}

// The first switch that is on decides, even when its adapter is missing: with Admob and TopOn both
// on and admobSDK empty, the result is null with the name "Admob", and TopOn is not tried.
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
  if (HeldByConsent("LoadRewardVideo")) return;
  // Counts requests that pass the gate, whether or not a network is there to serve them. The
  // listeners are told in both cases, with "None" when no switch is on.
  ++rewardVideoLoads;
  std::string name;
  IAdNetwork* network = ServingNetworkOrLog("LoadRewardVideo", name);
  Notify("LoadRewardVideo", name);
  if (network) network->LoadRewardVideo();
}

void SDKManagerV2::ShowRewardVideo(RewardVideoCallBack callback, bool notUseThanks) {
  // With the services refused or never started (no network), hints come through the
  // thanks letter, which sends nothing.
  if (ServiceConsent::OffForTheRun()) {
    if (ThanksUI* letter = FindOrCreateThanksUI()) letter->Show(std::move(callback));
    return;
  }
  if (HeldByConsent("ShowRewardVideo")) return;
  // Counts the request even if the thanks letter answers it below.
  ++rewardVideoShows;
  engine::Log::Info("curShowAdCount : {}  thankShowAdCount : {}", curShowAdCount, thankShowAdCount);
  // With thankShowAdCount at 2, two earned rewards bring the count to 2, so the third request
  // finds 2 >= 2, resets it to 0 and shows the letter. The test is >= because the count can pass
  // the threshold: requests with notUseThanks still add to it, and so does AddRewardVideoCount.
  if (!notUseThanks && useThanks && curShowAdCount >= thankShowAdCount) {
    curShowAdCount = 0;
    engine::Log::Info("reset curShowAdCount : {}  thankShowAdCount : {}", curShowAdCount,
                      thankShowAdCount);
    ShowThanksLetter(std::move(callback));
    return;
  }
  std::string name;
  IAdNetwork* network = ServingNetworkOrLog("ShowRewardVideo", name);
  Notify("ShowRewardVideo", name);
  // Without a network the callback is dropped, so no reward is granted.
  if (!network) return;
  engine::Ref<SDKManagerV2> self(this);
  // The reward arrives later, so the lambda owns copies of the callback and the name and holds the
  // hub through a Ref. Notify is static and works without the hub. The count rises after the
  // callback, so a request made inside the callback still sees the old count.
  network->ShowRewardVideo([self, callback, name] {
    Notify("Reward", name);
    if (callback) callback();
    if (SDKManagerV2* hub = self.get()) ++hub->curShowAdCount;
  });
}

void SDKManagerV2::LoadInterAd() {
  if (HeldByConsent("LoadInterAd")) return;
  engine::Log::Info("load inter ad");
  ++interAdLoads;
  std::string name;
  IAdNetwork* network = ServingNetworkOrLog("LoadInterAd", name);
  Notify("LoadInterAd", name);
  if (network) network->LoadInterAd();
}

void SDKManagerV2::ShowInterAd() {
  if (HeldByConsent("ShowInterAd")) return;
  // Full-screen ads never stack: the one on screen (or the letter in its place) holds the pause.
  if (engine::Time::paused()) {
    engine::Log::Info("SDKManagerV2: no interstitial while another ad is on screen");
    return;
  }
  // A tapAdn request is counted and told to the listeners too, although it is not passed on to the
  // network below.
  ++interAdShows;
  std::string name;
  IAdNetwork* network = ServingNetworkOrLog("ShowInterAd", name);
  Notify("ShowInterAd", name);
  // TapAd's interstitials are loaded but never shown.
  if (network && name != "tapAdn") network->ShowInterAd();
}

void SDKManagerV2::CallKBFcm() {
  Bootstrap* main = Bootstrap::Current();
  // The null test comes first because Title() is called through the pointer.
  if (!main || main->Title() == EGameType::Brimble || main->Title() == EGameType::Caskel) return;
  main->CallKBFcm();
}

void SDKManagerV2::SetParent(engine::GameObject* obj) {
  if (obj) obj->transform()->SetParent(transform(), true);
}

void SDKManagerV2::ShowThanksLetter(RewardVideoCallBack callback) {
  ThanksUI* letter = FindOrCreateThanksUI();
  // Told before the null check, so the listeners also hear of a letter that could not be made,
  // with the network given as "None".
  Notify("ShowThanks", letter ? "ThanksUI" : "None");
  if (!letter) {
    engine::Log::Error("SDKManagerV2: no thanks letter ({} could not be made)", kThanksTemplate);
    return;
  }
  letter->Show(std::move(callback));
}

// Looks in three places, cheapest first: the held reference, the loaded scenes, then the template.
// What it finds is kept in thanksUI for the next call. Null means that the template could not be
// made or carries no ThanksUI, so callers have to check.
ThanksUI* SDKManagerV2::FindOrCreateThanksUI() {
  if (ThanksUI* held = thanksUI.get()) return held;
  engine::SceneManager& scenes = engine::SceneManager::Current();
  if (ThanksUI* found = scenes.FindObjectOfType<ThanksUI>(true)) {
    thanksUI.Reset(found);
    return found;
  }
  engine::GameObject* made = engine::Template::LoadAndInstantiate(kThanksTemplate);
  if (!made) return nullptr;
  // Only a letter made here is kept across scene loads; one found in a scene is left as it was.
  scenes.DontDestroyOnLoad(made);
  thanksUI.Reset(made->GetComponent<ThanksUI>());
  return thanksUI.get();
}

// The id is the value before the increment, and ids are not reused after a removal. The listener
// must hold a callable target, because Notify calls it without a check and an empty std::function
// throws.
int SDKManagerV2::AddRequestListener(RequestListener listener) {
  int id = NextListenerId()++;
  Listeners()[id] = std::move(listener);
  return id;
}

// An id that is not registered is ignored.
void SDKManagerV2::RemoveRequestListener(int id) { Listeners().erase(id); }

void SDKManagerV2::Notify(const std::string& operation, const std::string& network) {
  if (!ServiceConsent::ServicesAllowed()) return;  // no advertising request exists without consent
  // The round runs over the copy: a listener removed by another one during the round is still
  // called in it, and one added during the round waits for the next notice. The map's order by id
  // means listeners are told in the order they were added.
  auto listeners = Listeners();                    // a listener may remove itself
  for (auto& [id, listener] : listeners) listener(operation, network);
}

// Created on first use, so a listener can be added before any hub exists and stays registered when
// a hub goes away.
std::map<int, SDKManagerV2::RequestListener>& SDKManagerV2::Listeners() {
  static std::map<int, RequestListener> listeners;
  return listeners;
}

// The string names are spelled separately from the members, so renaming a member does not rename
// its entry. curShowAdCount and the four request counters are not registered, being run-time
// state.
void SDKManagerV2::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<SDKManagerV2, engine::Behaviour>("SDKManagerV2")
      .Field("useThanks", &SDKManagerV2::useThanks)
      .Field("thankShowAdCount", &SDKManagerV2::thankShowAdCount)
      .Field("topOnSDK", &SDKManagerV2::topOnSDK)
      .Field("umengSDK", &SDKManagerV2::umengSDK)
      .Field("admobSDK", &SDKManagerV2::admobSDK)
      .Field("tapAdnSDK", &SDKManagerV2::tapAdnSDK)
      .Field("game4399SDK", &SDKManagerV2::game4399SDK)
      .Field("thanksUI", &SDKManagerV2::thanksUI)
      .Field("Admob", &SDKManagerV2::Admob)
      .Field("AdmobTest", &SDKManagerV2::AdmobTest)
      .Field("Umeng", &SDKManagerV2::Umeng)
      .Field("HYKB", &SDKManagerV2::HYKB)
      .Field("TapTap", &SDKManagerV2::TapTap)
      .Field("hykbSDK", &SDKManagerV2::hykbSDK)
      .Field("tapSDK", &SDKManagerV2::tapSDK)
      .Field("tapFcmSDK", &SDKManagerV2::tapFcmSDK)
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
