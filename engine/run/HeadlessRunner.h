#pragma once
// Runs the engine without a window at a fixed 1/30 s per frame, as fast as it can.
// With a script, the driver feeds it input and prints JSON lines on standard
// output; without one it runs one second and, with --screenshot, saves frame.png.
#include <functional>

#include "engine/kernel/Engine.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/run/ScriptDriver.h"

namespace engine {

class HeadlessRunner {
 public:
  // `boot` starts the game (loads its first scene); `addCommands` lets game layers
  // register their own driver commands. Returns the process exit status.
  static int Run(Engine& engine, const PlatformSettings& settings,
                 const std::function<void()>& boot,
                 const std::function<void(ScriptDriver&)>& addCommands = {});
};

}  // namespace engine
