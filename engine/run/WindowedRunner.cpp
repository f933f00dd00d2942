/*
 * Runs the game on the calling thread, sleeping off what is left of each frame and stepping with
 * the time that really passed.
 */
#include "engine/run/WindowedRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/platform/Application.h"

namespace engine {

int WindowedRunner::Run(Engine& engine, const std::function<void()>& boot) {
  Application::SetQuitHandler([&engine] { engine.RequestQuit(); });
  boot();
  // Read after boot, so loading time does not count towards the first step.
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (!engine.quitRequested()) {
    const double frameSeconds = 1.0 / std::max(1, Application::targetFrameRate());
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - last) / frequency;
    if (elapsed < frameSeconds) {
      SDL_Delay(static_cast<Uint32>((frameSeconds - elapsed) * 1000.0));
      now = SDL_GetPerformanceCounter();
      elapsed = static_cast<double>(now - last) / frequency;
    }
    // Measured from step start to step start: at 60 frames a second, a 10 ms step leaves about 6
    // ms to sleep.
    last = now;
    engine.Step(static_cast<float>(elapsed));
  }
  return 0;
}

}  // namespace engine
