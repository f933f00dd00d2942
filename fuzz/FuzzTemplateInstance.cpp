// libFuzzer harness: any bytes as a template that, once it loads, is placed in a live
// scene and run for a few frames with physics, tweens, timers and the headless
// renderer. Values that pass the loader one by one must not crash the game together.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateLoader.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/run/EngineSetup.h"
#include "game/GameTypes.h"

namespace {

constexpr float kFrameSeconds = 1.f / 30.f;
constexpr int kFrames = 3;

engine::Engine& Setup() {
  static engine::Engine* engine = [] {
    engine::Log::SetEchoToStderr(false);
    engine::EngineSetup::PrepareProcess(TRICKPATH_ASSETS);
    RegisterCoreTypes();
    RegisterGameTypes();
    auto* e = new engine::Engine();
    engine::PlatformSettings settings;
    settings.headless = true;
    settings.screenWidth = 320;
    settings.screenHeight = 180;
    engine::EngineSetup::AddStandardSubsystems(*e, settings);
    return e;
  }();
  return *engine;
}

// Every object of the last input goes, whatever scene it reached, so inputs stay independent.
void ClearScenes() {
  engine::SceneManager& scenes = engine::SceneManager::Current();
  for (const auto& scene : scenes.scenes()) {
    while (scene->rootCount() > 0) scenes.DestroyImmediate(scene->root(scene->rootCount() - 1));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Engine& engine = Setup();
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::TemplateLoadResult loaded = engine::TemplateLoader::LoadText(text, "fuzz.json");
  if (!loaded.ok()) return 0;
  const engine::Template level(std::move(loaded.root));
  level.Instantiate(nullptr);
  for (int i = 0; i < kFrames; ++i) engine.Step(kFrameSeconds);
  ClearScenes();
  engine.Step(kFrameSeconds);
  return 0;
}
