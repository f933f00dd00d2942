#pragma once
// One --headless --script run: reads the script file, registers the engine's and the
// game's commands, echoes the engine's events as driver lines while it lives, and
// steps the script a frame at a time (HeadlessRunner steps it to the end in one
// loop, WebRunner a few frames per browser callback). A file that does not read
// ends the run at once with its error line.
#include <functional>
#include <memory>

#include "engine/kernel/Engine.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/run/DriverOutput.h"
#include "engine/run/ScriptDriver.h"

namespace engine {

class ScriptRun {
 public:
  // The script's first part runs here, up to the first frame it waits for.
  ScriptRun(Engine& engine, const PlatformSettings& settings, const std::function<void()>& boot,
            const std::function<void(ScriptDriver&)>& addCommands);
  ScriptRun(const ScriptRun&) = delete;
  ScriptRun& operator=(const ScriptRun&) = delete;

  // Steps one frame; false once the script has ended (its summary printed).
  bool StepFrame() { return driver_.StepFrame(); }
  int exitStatus() const { return driver_.exitStatus(); }

 private:
  ScriptDriver driver_;
  std::unique_ptr<DriverOutput> output_;
};

}  // namespace engine
