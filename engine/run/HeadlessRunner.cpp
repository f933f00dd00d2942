#include "engine/run/HeadlessRunner.h"

#include <filesystem>
#include <iostream>

#include "engine/render/RenderSystem.h"
#include "engine/run/ScriptRun.h"

namespace engine {

int HeadlessRunner::Run(Engine& engine, const PlatformSettings& settings,
                        const std::function<void()>& boot,
                        const std::function<void(ScriptDriver&)>& addCommands) {
  if (!settings.scriptPath.empty()) {
    ScriptRun run(engine, settings, boot, addCommands);
    while (run.StepFrame()) {
    }
    return run.exitStatus();
  }
  if (!settings.screenshotDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(settings.screenshotDir, ec);
  }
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
