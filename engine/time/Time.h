#pragma once
// Short static access to the current engine's clock for game code. All values are
// seconds; `time` and `deltaTime` are scaled game time (the fixed values during a
// fixed step). Without a current engine the readings are zero (the scale 1, the fixed
// step its constant) and SetTimeScale is ignored.
#include <cstdint>

namespace engine {

class Time {
 public:
  static double time();
  static float deltaTime();
  static float fixedDeltaTime();
  static double unscaledTime();
  static float unscaledDeltaTime();
  static std::uint64_t frameCount();
  static float timeScale();
  // Negative scales are clamped to 0 (paused).
  static void SetTimeScale(float scale);
  // The app-covered pause (Clock::HoldPause); ignored without a current engine.
  static void HoldPause(const void* holder);
  static void ReleasePause(const void* holder);
  static bool paused();
};

}  // namespace engine
