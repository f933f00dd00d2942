#pragma once
// The game scene booted once per benchmark process as the executable boots it
// headless (every frame drawn), without the studio's bootstrap and services: nothing
// of theirs runs in a level's frame. Shared by the benchmark programs; each names
// itself and its screen size.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "engine/data/SceneLoader.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/run/EngineSetup.h"
#include "engine/run/ScriptDriver.h"
#include "game/GameTypes.h"
#include "game/flow/GameCtrl.h"
#include "game/flow/ProjectSettings.h"
#include "studio/StudioTypes.h"

// The assets the benchmark reads: TRICKPATH_ASSETS from the environment, else the
// source tree's (compiled in by bench/CMakeLists.txt).
inline std::string BenchAssetsRoot() {
  if (const char* env = std::getenv("TRICKPATH_ASSETS"); env && *env) return env;
  return TRICKPATH_ASSETS;
}

class BenchGame {
 public:
  // `program` names the data folder; `size` is WIDTHxHEIGHT.
  BenchGame(const std::string& program, const std::string& size) {
    dataDir_ =
        std::filesystem::temp_directory_path() / (program + "_" + std::to_string(::getpid()));
    const std::string data = dataDir_.string();
    const char* argv[] = {program.c_str(), "--headless", "--render-all", "--size",
                          size.c_str(),    "--data-dir", data.c_str()};
    std::string error;
    settings_ = *engine::PlatformSettings::Parse(7, argv, error);
    engine::EngineSetup::PrepareProcess(BenchAssetsRoot());
    RegisterCoreTypes();
    RegisterGameTypes();
    RegisterStudioTypes();
    engine::Log::SetEnabled(false);
    engine::Application::Configure(settings_);
    bridge_ = std::make_unique<engine::DesktopAndroidBridge>(settings_);
    engine::AndroidBridge::SetInstance(bridge_.get());
    engine::PlayerPrefs::Instance().Open(settings_.dataDir);
    engine_ = std::make_unique<engine::Engine>();
    engine::EngineSetup::AddStandardSubsystems(*engine_, settings_);
    engine_->scenes().SetSceneBuilder(engine::SceneLoader::Build);
    if (auto project = ProjectSettings::Load()) project->Apply();
    engine_->scenes().LoadSceneNow("Game");
    Frames(2);
  }

  engine::Engine& engine() { return *engine_; }
  GameCtrl* ctrl() { return engine_->scenes().FindObjectOfType<GameCtrl>(); }
  engine::Renderer& renderer() { return engine_->Find<engine::RenderSystem>()->renderer(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Step(engine::ScriptDriver::kFrameSeconds);
  }
  // Loads catalogue level `id` with the play screen; false when its template is missing.
  bool Load(int id) {
    GameCtrl* c = ctrl();
    if (!c) return false;
    c->LoadLevelAndPlay(id);
    return c->curGameLevel.get() != nullptr;
  }
  int Bodies() { return engine_->Find<engine::PhysicsWorld>()->world().GetBodyCount(); }

 private:
  engine::PlatformSettings settings_;
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::DesktopAndroidBridge> bridge_;
  std::unique_ptr<engine::Engine> engine_;
};

// Runs the executable with `args` (output discarded); returns the wall time in seconds,
// -1 when it fails, and sets its peak resident memory (KiB).
inline double RunGame(const std::vector<std::string>& args, long& peakKiB) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  peakKiB = usage.ru_maxrss;
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? spent.count() : -1;
}
