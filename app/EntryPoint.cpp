// Entry point of the trickpath executable: reads the command line and the build's
// settings, prepares the process-wide services and runs the game in a window or
// headless (docs/driver.md).
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/AppBootstrap.h"
#include "app/AppTypes.h"
#include "app/BuildSettings.h"
#include "app/GameCommands.h"
#include "app/ServiceCommands.h"
#include "app/StoreCommands.h"
#include "core/CoreTypes.h"
#include "engine/data/SceneLoader.h"
#include "engine/log/Log.h"
#include "engine/log/LogFile.h"
#include "engine/platform/Application.h"
#include "engine/platform/AssetsLocation.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/run/EngineSetup.h"
#include "engine/run/HeadlessRunner.h"
#include "engine/run/WebRunner.h"
#include "engine/run/WindowPlacement.h"
#include "engine/run/WindowedRunner.h"
#include "engine/time/Random.h"
#include "game/GameTypes.h"
#include "game/flow/GameCtrl.h"
#include "game/flow/ProjectSettings.h"

namespace {

// --level N: one frame lets the controller start (menu state, catalogue, progress),
// then the level opens with the play screen as if picked in the level select.
void StartInLevel(engine::Engine& engine, int level) {
  engine.Step(1.f / 30.f);
  GameCtrl* ctrl = engine.scenes().FindObjectOfType<GameCtrl>();
  if (!ctrl) {
    engine::Log::Error("--level {}: the start scene has no game controller", level);
    return;
  }
  ctrl->LoadLevelAndPlay(level);
}

// Scripts and --level start in the game scene, so that scripts written before the
// start-up scene existed still pass; --startup sends a script through it.
std::string FirstScene(const engine::PlatformSettings& settings, const BuildSettings& build) {
  if (settings.level > 0 || settings.ScriptSkipsStartup()) return build.gameScene;
  return build.startScene;
}

// The window's class (X11) and application id (Wayland) are the desktop entry's name,
// so the desktop shows the entry's name and icon for the window. A value already in
// the environment wins.
void NameTheWindowAfterTheDesktopEntry() {
  constexpr const char* kDesktopId = "com.quorgame.trickpath";
  ::setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
  ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto parsed = engine::PlatformSettings::Parse(argc, argv, error);
  if (!parsed) {
    std::fprintf(stderr, "trickpath: %s\n", error.c_str());
    return 2;
  }
  if (parsed->helpRequested) {
    std::cout << parsed->helpText;
    return 0;
  }
  engine::PlatformSettings settings = *parsed;

  auto assets = engine::AssetsLocation::Find(engine::ProcessEnvironment(),
                                             engine::AssetsLocation::ExecutableDir(), error);
  if (!assets) {
    std::fprintf(stderr, "trickpath: %s\n", error.c_str());
    return 1;
  }
  engine::EngineSetup::PrepareProcess(assets->string());
  RegisterCoreTypes();
  RegisterGameTypes();
  RegisterAppTypes();
  BuildSettings build = BuildSettings::Load();
  if (settings.versionRequested) {
    std::cout << "trickpath " << build.version << "\n";
    return 0;
  }
  engine::InstanceLock instanceLock;
  if (const auto locked = instanceLock.Acquire(settings.dataDir, error);
      locked != engine::InstanceLock::Result::Acquired) {
    std::fprintf(stderr, "trickpath: %s\n", error.c_str());
    return locked == engine::InstanceLock::Result::Busy ? 3 : 4;
  }
  engine::Log::SetEnabled(build.debug || settings.developmentMode);
  // The terminal is for what a player or packager needs; the whole log is in the file.
  engine::Log::SetTerminalLevel(settings.verbose ? engine::LogLevel::Info
                                                 : engine::LogLevel::Warning);
  engine::LogFile logFile;
  logFile.Open(settings.dataDir);
  if (!settings.settingsIgnored.empty()) {
    const std::string warning =
        settings.settingsIgnored + "; the file was ignored, the game starts on its defaults";
    if (engine::Log::IsEnabled()) {
      engine::Log::Warning("{}", warning);
    } else {
      std::fprintf(stderr, "trickpath: warning: %s\n", warning.c_str());
    }
  }
  settings.version = build.version;
  if (settings.channel == "desktop") settings.channel = build.channel;

  if (!settings.headless) NameTheWindowAfterTheDesktopEntry();
  engine::Application::Configure(settings);
  engine::DesktopAndroidBridge bridge(settings);
  engine::AndroidBridge::SetInstance(&bridge);
  engine::Random::Global().Seed(
      static_cast<std::uint32_t>(settings.seed.value_or(engine::Random::kDefaultSeed)));
  engine::PlayerPrefs::Instance().SetFileLocks(engine::Platform::HasFileLocks());
  engine::PlayerPrefs::Instance().SetCommitHook(&engine::Platform::Persist);
  engine::PlayerPrefs::Instance().Open(settings.dataDir);

  int status = 0;
  {
    engine::Engine engine;
    engine::EngineSetup::AddStandardSubsystems(engine, settings);
    engine.scenes().SetSceneBuilder(engine::SceneLoader::Build);
    // Layer names before any data file that uses them is read.
    if (auto project = ProjectSettings::Load()) project->Apply();
    engine.scenes().SetSceneReadJobs(engine::SceneLoader::ReadJob);
    const std::string firstScene = FirstScene(settings, build);
    auto boot = [&] {
      if (!engine.scenes().LoadSceneNow(firstScene)) {
        engine::Log::Error("the start scene '{}' could not be loaded", firstScene);
      }
      AppBootstrap::Boot(build);
      if (settings.level > 0) StartInLevel(engine, settings.level);
    };
    auto registerCommands = [](engine::ScriptDriver& driver) {
      GameCommands::Register(driver);
      ServiceCommands::Register(driver);
      StoreCommands::Register(driver);
    };
    if (engine::Platform::IsWeb()) {
      status = engine::WebRunner::Run(engine, settings, boot, registerCommands);
    } else {
      status = settings.headless
                   ? engine::HeadlessRunner::Run(engine, settings, boot, registerCommands)
                   : engine::WindowedRunner::Run(engine, boot);
    }
    if (auto* render = engine.Find<engine::RenderSystem>(); render && !settings.headless) {
      engine::WindowPlacement::Remember(*render);
    }
  }
  engine::AndroidBridge::SetInstance(nullptr);
  engine::PlayerPrefs::Instance().Close();
  return status;
}
