/*
 * Runs the frame order and tracks the current engine. The clock advances first in Step, because
 * the scene time, the frozen state and the number of fixed steps come from it. Engines nest like a
 * stack, so they must end in reverse order of creation.
 */
#include "engine/kernel/Engine.h"

namespace engine {
namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine() : previous_(currentEngine) { currentEngine = this; }

Engine::~Engine() {
  // Subsystems hear of the shutdown while all scenes and other subsystems still exist.
  for (auto& s : subsystems_) s->Shutdown(*this);
  // Scenes go before the subsystems their components talk to.
  while (!scenes_.scenes().empty()) scenes_.UnloadScene(scenes_.scenes().back().get());
  while (!subsystems_.empty()) subsystems_.pop_back();
  currentEngine = previous_;
}

Engine& Engine::Current() { return *currentEngine; }
bool Engine::HasCurrent() { return currentEngine != nullptr; }

void Engine::Step(float realDelta) {
  SceneManager::SetCurrent(&scenes_);
  clock_.BeginFrame(realDelta);
  scenes_.SetTime(clock_.time());
  scenes_.SetFrozen(clock_.paused());
  for (auto& s : subsystems_) s->BeginFrame(*this);

  int steps = clock_.TakeFixedSteps();
  // May run zero times or several: 0.05 s of new game time gives two 0.02 s steps and leaves 0.01
  // s for later.
  for (int i = 0; i < steps; ++i) {
    clock_.BeginFixedStep();
    scenes_.RunFixedUpdate();
    for (auto& s : subsystems_) s->FixedStep(*this);
    clock_.EndFixedStep();
  }

  scenes_.RunStartAndUpdate();
  for (auto& s : subsystems_) s->AfterUpdate(*this);
  scenes_.RunLateUpdate();
  for (auto& s : subsystems_) s->Render(*this);
  for (auto& s : subsystems_) s->EndOfFrame(*this);
  scenes_.SetTime(clock_.time());
  scenes_.EndOfFrame();
}

}  // namespace engine
