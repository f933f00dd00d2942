#include "engine/run/HeadlessRunner.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/render/RenderSystem.h"
#include "engine/run/DriverOutput.h"
#include "engine/run/EngineCommands.h"

namespace engine {
namespace {

int RunScript(Engine& engine, const PlatformSettings& settings, const std::function<void()>& boot,
              const std::function<void(ScriptDriver&)>& addCommands) {
  const std::string name = settings.scriptPath.string();
  ScriptDriver driver(engine, std::cout, name);
  // A folder opens as a stream and reads as nothing: the run would pass having done nothing.
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(settings.scriptPath, ec))
    in.open(settings.scriptPath, std::ios::binary);
  std::ostringstream text;
  if (in.is_open()) text << in.rdbuf();
  if (!in.is_open() || in.bad()) {
    ScriptLine none;
    driver.Fail(none, "cannot read the script file: not a readable file");
    return 1;
  }
  DriverOutput output(driver);
  EngineCommands::Register(driver, settings.screenshotDir.string());
  if (addCommands) addCommands(driver);
  driver.SetBoot(boot);
  return driver.RunText(text.str());
}

}  // namespace

int HeadlessRunner::Run(Engine& engine, const PlatformSettings& settings,
                        const std::function<void()>& boot,
                        const std::function<void(ScriptDriver&)>& addCommands) {
  if (!settings.screenshotDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(settings.screenshotDir, ec);
  }
  if (!settings.scriptPath.empty()) return RunScript(engine, settings, boot, addCommands);
  boot();
  // 30 frames after the last background scene load has switched in (a start-up
  // scene's intro), so the saved frame shows where the player lands; at most a minute.
  constexpr int kSettleFrames = 30;
  constexpr int kMostFrames = 30 * 60;
  int settled = 0;
  for (int i = 0; i < kMostFrames && settled < kSettleFrames && !engine.quitRequested(); ++i) {
    engine.Step(ScriptDriver::kFrameSeconds);
    settled = engine.scenes().hasAsyncLoads() ? 0 : settled + 1;
  }
  if (!settings.screenshotDir.empty()) {
    RenderSystem* render = engine.Find<RenderSystem>();
    std::string path = (settings.screenshotDir / "frame.png").string();
    if (!render || !render->SavePNG(path)) return 1;
    std::cout << path << '\n';
  }
  return 0;
}

}  // namespace engine
