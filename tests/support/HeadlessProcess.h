#pragma once
// The process-wide state one game-side test needs, set up and put back: every type
// registered, log lines kept off stderr, fresh preferences, a headless Application
// and the assets root. Declare it before the test's Engine.
#include <filesystem>

#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GameTypes.h"

class HeadlessProcess {
 public:
  explicit HeadlessProcess(const std::filesystem::path& assetsRoot = TRICKPATH_ASSETS) {
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterGameTypes();
    engine::Log::SetEchoToStderr(false);
    engine::PlayerPrefs::Instance().DeleteAll();
    engine::Application::Reset();
    engine::PlatformSettings settings;
    settings.headless = true;
    engine::Application::Configure(settings);
    engine::Resources::SetRoot(assetsRoot);
  }
  ~HeadlessProcess() {
    engine::Resources::ClearCache();
    engine::Application::Reset();
    engine::PlayerPrefs::Instance().DeleteAll();
    engine::Log::SetEchoToStderr(true);
  }
  HeadlessProcess(const HeadlessProcess&) = delete;
  HeadlessProcess& operator=(const HeadlessProcess&) = delete;
};
