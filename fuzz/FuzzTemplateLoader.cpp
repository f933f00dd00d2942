// libFuzzer harness: any bytes as a template and as a scene file. The loader must
// refuse bad input with errors, never crash, hang or overflow the stack.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/data/TemplateLoader.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "game/GameTypes.h"

namespace {

engine::Engine& Setup() {
  static engine::Engine* engine = [] {
    engine::Log::SetEchoToStderr(false);
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterGameTypes();
    engine::Resources::SetRoot(TRICKPATH_ASSETS);
    return new engine::Engine();
  }();
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Setup();
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::TemplateLoader::LoadText(text, "fuzz.json");
  engine::TemplateLoader::LoadSceneText(text, "fuzz-scene.json");
  return 0;
}
