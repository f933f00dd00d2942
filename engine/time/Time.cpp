/*
 * Forwards game code's clock readings and settings to the current engine's clock. The engine is
 * looked up again on each call and nothing is cached, so a change of engine takes effect at once.
 */
#include "engine/time/Time.h"

#include "engine/kernel/Engine.h"

namespace engine {
namespace {
// Null without an engine; the readers below test for that and return a neutral value.
const Clock* CurrentClock() { return Engine::HasCurrent() ? &Engine::Current().clock() : nullptr; }
}  // namespace

double Time::time() { return CurrentClock() ? CurrentClock()->time() : 0.0; }
float Time::deltaTime() { return CurrentClock() ? CurrentClock()->deltaTime() : 0.f; }
// Comes from a constant, so neither the engine nor the time scale affects it.
float Time::fixedDeltaTime() { return static_cast<float>(Clock::kFixedDeltaTime); }
double Time::unscaledTime() { return CurrentClock() ? CurrentClock()->unscaledTime() : 0.0; }
float Time::unscaledDeltaTime() {
  return CurrentClock() ? CurrentClock()->unscaledDeltaTime() : 0.f;
}
std::uint64_t Time::frameCount() { return CurrentClock() ? CurrentClock()->frameCount() : 0; }
float Time::timeScale() { return CurrentClock() ? CurrentClock()->timeScale() : 1.f; }

void Time::SetTimeScale(float scale) {
  if (Engine::HasCurrent()) Engine::Current().clock().SetTimeScale(scale);
}

void Time::HoldPause(const void* holder) {
  if (Engine::HasCurrent()) Engine::Current().clock().HoldPause(holder);
}

void Time::ReleasePause(const void* holder) {
  if (Engine::HasCurrent()) Engine::Current().clock().ReleasePause(holder);
}

bool Time::paused() { return CurrentClock() && CurrentClock()->paused(); }

}  // namespace engine
