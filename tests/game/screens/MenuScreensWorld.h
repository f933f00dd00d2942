/*
 * Sets up the process, the engine and the game scene for one test and takes them down again.
 * MenuProcess first clears what earlier tests may have left in preferences, platform settings and
 * the resource cache; MenuWorld then builds an engine on top, loads the scene and runs three
 * frames. A test has to check loaded before anything else, because the screen accessors go through
 * the GameCtrl singleton unchecked. After that it shows screens, clicks buttons and steps frames.
 */
#pragma once
// The real game scene with a chosen progress and channel, stepped at 1/30 s: the
// menu screens as the player meets them.
#include <filesystem>
#include <map>
#include <string>

#include "core/CoreTypes.h"
#include "core/SoundManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/flow/GameCtrl.h"
#include "game/flow/ProjectSettings.h"
#include "game/screens/InfoPanel.h"
#include "game/screens/LevelPanel.h"
#include "game/screens/PausePanel.h"
#include "game/screens/StartPanel.h"
#include "game/screens/UIAnimation.h"
#include "tests/game/flow/FlowWorld.h"

namespace menutest {

using flowtest::kFrame;

// Process-wide state for one test: types, prefs, platform settings (channel, urls).
class MenuProcess {
 public:
  using Urls = std::map<std::string, std::string>;

  // Preferences are wiped before the progress is stored, and a progress of 0 stores nothing, as on
  // a first start. The overrides go in after the default addresses, so they replace an entry with
  // the same key or add a new one.
  MenuProcess(const std::string& channel, int progress, const Urls& urlOverrides = {}) {
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterGameTypes();
    engine::Log::SetEchoToStderr(false);
    engine::PlayerPrefs::Instance().DeleteAll();
    if (progress > 0)
      engine::PlayerPrefs::Instance().SetInt(GameCtrl::KEY_CUR_GAME_LEVEL, progress);
    engine::Application::Reset();
    engine::PlatformSettings settings;
    settings.headless = true;
    settings.channel = channel;
    settings.urls = {{"PrivacyUrl", "https://docs.test/privacy"},
                     {"PrivacyUrl_Google", "https://docs.test/privacy_google"},
                     {"UserAgreementUrl", "https://docs.test/agreement"},
                     {"qqGroup", "https://docs.test/group"}};
    for (const auto& [key, url] : urlOverrides) settings.urls[key] = url;
    engine::Application::Configure(settings);
    engine::Resources::SetRoot(TRICKPATH_ASSETS);
    engine::Resources::ClearCache();
  }
  ~MenuProcess() {
    engine::Resources::ClearCache();
    engine::Application::Reset();
    engine::PlayerPrefs::Instance().DeleteAll();
    engine::Log::SetEchoToStderr(true);
  }
  // The destructor resets state shared by the whole process, so the end of a copy would pull it
  // from under the original.
  MenuProcess(const MenuProcess&) = delete;
  MenuProcess& operator=(const MenuProcess&) = delete;
};

class MenuWorld {
 public:
  explicit MenuWorld(int progress = 0, const std::string& channel = "desktop",
                     const MenuProcess::Urls& urls = {})
      : process(channel, progress, urls) {
    engine::PlatformSettings settings;
    settings.headless = true;
    engine::EngineSetup::AddStandardSubsystems(engine, settings);
    engine.scenes().SetSceneBuilder(engine::SceneLoader::Build);
    auto project = ProjectSettings::Load();
    if (project) project->Apply();
    // Without project settings the scene is not even tried, and loaded stays false for the test to
    // assert on.
    loaded = project && engine.scenes().LoadSceneNow("Game");
    Step(3);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  // A button press as the player makes it, then one frame.
  void Click(const engine::Ref<engine::Button>& button) {
    // A failed ASSERT returns from Click only; the calling test goes on.
    ASSERT_TRUE(button) << "button not set";
    button->onClick.Invoke();
    Step();
  }

  GameCtrl* ctrl() const { return GameCtrl::Instance(); }
  StartPanel* start() const { return ctrl()->startPanel.get(); }
  LevelPanel* levels() const { return ctrl()->levelPanel.get(); }
  PausePanel* pause() const { return ctrl()->pausePanel.get(); }
  InfoPanel* info() const { return ctrl()->infoPanel.get(); }
  // Reads the button's own flag and not that of its parents, so it also answers for a screen that
  // is hidden. An unset reference counts as inactive.
  static bool Active(const engine::Ref<engine::Button>& b) {
    return b && b->gameObject()->activeSelf();
  }

  // The order of these members matters: the log exists before the set-up begins, and the engine is
  // destroyed before MenuProcess clears the cache and settings it ran on.
  flowtest::LogLines log;
  MenuProcess process;
  engine::Engine engine;
  bool loaded = false;
};

}  // namespace menutest
