#pragma once
// The windowed main loop: one frame per pass, paced to the application's target
// frame rate, until the window closes or the game quits.
#include <functional>

#include "engine/kernel/Engine.h"

namespace engine {

class WindowedRunner {
 public:
  static int Run(Engine& engine, const std::function<void()>& boot);
};

}  // namespace engine
