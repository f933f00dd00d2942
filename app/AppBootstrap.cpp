#include "app/AppBootstrap.h"

#include <memory>

#include "app/Main.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "sdk/AdSdks.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/sim/SimAdNetwork.h"
#include "sdk/sim/SimTapTapService.h"
#include "sdk/sim/StoreSimulator.h"
#include "sdk/taptap/TapTapServices.h"
#include "studio/StoreSettings.h"
#include "ui/PrivacyUI.h"

namespace {

void ConfigureAdNetwork() {
  const engine::PlatformSettings& settings = engine::Application::settings();
  SimAdSettings adSettings;
  std::string error;
  if (!SimAdSettings::FromSettings(settings.file, settings.headless, adSettings, error)) {
    engine::Log::Error("{} (the desktop ad network keeps its defaults)", error);
  }
  SimAdNetwork::Instance().Configure(adSettings);
}

// The desktop ad network stands under every ad adapter; a phone build chooses the
// real SDKs' wrappers here instead.
void ChooseAdSdks() {
  SimAdNetwork& network = SimAdNetwork::Instance();
  AdSdks::UseMediation(&network);
  AdSdks::UseAdmob(&network);
  AdSdks::UseTapAd(&network);
}

// The desktop TapTap stand-in under QZTapSDK and TapFcm.
void ChooseTapTapService() {
  const engine::PlatformSettings& settings = engine::Application::settings();
  SimTapSettings tapSettings;
  std::string error;
  if (!tapSettings.Apply(settings.file, error))
    engine::Log::Error("{} (the TapTap stand-in keeps its defaults)", error);
  SimTapTapService::Instance().Configure(tapSettings, settings.dataDir);
  TapTapServices::Use(&SimTapTapService::Instance());
}

// --store-sim: the store web services answered by the loopback simulator, in this
// process, for the whole run. The simulator accepts the settings' client id and key.
void StartStoreSimulator() {
  const engine::PlatformSettings& settings = engine::Application::settings();
  if (!settings.storeSimulator) return;
  if (!engine::Platform::HasThreads()) {
    engine::Log::Error(
        "--store-sim: the store simulator needs threads, which this platform does not have");
    return;
  }
  static std::unique_ptr<StoreSimulator> simulator;  // stopped when the process ends
  if (!simulator) {
    StoreSimConfig config;
    config.ApplyGameSettings(settings.file);
    simulator = std::make_unique<StoreSimulator>(config);
    if (simulator->Start() < 0) {
      simulator.reset();
      engine::Log::Error("--store-sim: the store simulator could not listen on 127.0.0.1");
      return;
    }
  }
  StoreSettings::OverrideHosts(simulator->Host());
  engine::Log::Info("--store-sim: the store simulator answers on {}", simulator->Host());
}

// The settings file's "services" section overrides the hub's switches on desktop.
void ApplyServiceSwitches(engine::GameObject* hubObject) {
  const auto& file = engine::Application::settings().file;
  SDKManagerV2* hub = hubObject ? hubObject->GetComponent<SDKManagerV2>() : nullptr;
  if (!hub || !file.is_object() || !file.contains(AppBootstrap::kServicesSection)) return;
  std::string error;
  if (!hub->ApplySwitchSettings(file[AppBootstrap::kServicesSection], error)) {
    engine::Log::Error("{} (the hub keeps its switches)", error);
  }
}

// The store services (TapTap, HYKB) talk to their web services; without a web client
// (the browser build) they start switched off.
void StoreServicesOffWithoutWebClient(engine::GameObject* hubObject) {
  SDKManagerV2* hub = hubObject ? hubObject->GetComponent<SDKManagerV2>() : nullptr;
  if (!hub || engine::Platform::HasWebClient() || (!hub->TapTap && !hub->HYKB)) return;
  hub->TapTap = false;
  hub->HYKB = false;
  engine::Log::Info("the store services (TapTap, HYKB) stay off: no web client on this platform");
}

void CreateHub() {
  engine::GameObject* hubObject = engine::Template::LoadAndInstantiate(
      AppBootstrap::kHubTemplate, "the SDK hub could not be made; the services stay off");
  if (!hubObject) return;
  ApplyServiceSwitches(hubObject);
  StoreServicesOffWithoutWebClient(hubObject);
}

// The consent panel lives for the whole run beside Main; null (logged) without its template.
PrivacyUI* CreatePrivacyPanel() {
  engine::GameObject* made = engine::Template::LoadAndInstantiate(AppBootstrap::kPrivacyTemplate);
  PrivacyUI* panel = made ? made->GetComponent<PrivacyUI>() : nullptr;
  if (!panel) {
    engine::Log::Error("{}: no consent panel; the services start without asking",
                       AppBootstrap::kPrivacyTemplate);
    return nullptr;
  }
  engine::SceneManager::Current().DontDestroyOnLoad(made);
  return panel;
}

// The development bar chart rides along in development mode only.
void CreateDevelopmentChart() {
  if (!engine::Application::developmentMode()) return;
  engine::Template::LoadAndInstantiate(AppBootstrap::kDevChartTemplate,
                                       "the development chart could not be made");
}

}  // namespace

Main* AppBootstrap::Boot(const BuildSettings& build) {
  if (!engine::SceneManager::HasCurrent()) return nullptr;
  ConfigureAdNetwork();
  ChooseAdSdks();
  ChooseTapTapService();
  StartStoreSimulator();
  CreateHub();
  CreateDevelopmentChart();
  // Fields first, then wake: Main reads them in Awake.
  auto detached = engine::GameObject::CreateDetached("Main");
  auto* main = detached->AddComponent<Main>();
  main->isDebug = build.debug || engine::Application::developmentMode();
  main->showVersion = build.version;
  main->gameType = EGameType::TrickPath;
  main->adGameList = {EGameType::Brimble, EGameType::Caskel, EGameType::Dorvin, EGameType::Ambrel};
  if (!engine::Application::settings().ScriptSkipsStartup())
    main->privacyUI.Reset(CreatePrivacyPanel());
  main->consentScene = build.gameScene;
  engine::GameObject::Adopt(std::move(detached), nullptr);
  return main;
}
