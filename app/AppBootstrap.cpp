#include "app/AppBootstrap.h"

#include "app/Main.h"
#include "engine/assets/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/sim/SimAdNetwork.h"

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

void CreateHub() {
  auto tpl = engine::Resources::Load<engine::Template>(AppBootstrap::kHubTemplate);
  if (!tpl || !tpl->Instantiate()) {
    engine::Log::Error("{}: the SDK hub could not be made; the services stay off", AppBootstrap::kHubTemplate);
  }
}

}  // namespace

Main* AppBootstrap::Boot(const BuildSettings& build) {
  if (!engine::SceneManager::HasCurrent()) return nullptr;
  ConfigureAdNetwork();
  CreateHub();
  // Fields first, then wake: Main reads them in Awake.
  auto detached = engine::GameObject::CreateDetached("Main");
  auto* main = detached->AddComponent<Main>();
  main->isDebug = build.debug || engine::Application::developmentMode();
  main->showVersion = build.version;
  main->gameType = EGameType::TrickPath;
  main->adGameList = {EGameType::Brimble, EGameType::Caskel, EGameType::Dorvin, EGameType::Ambrel};
  engine::GameObject::Adopt(std::move(detached), nullptr);
  return main;
}
