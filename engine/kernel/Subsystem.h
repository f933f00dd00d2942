#pragma once
// A part of the engine that takes part in the frame. Each hook runs at its place in
// the frame order (docs/engine.md); subsystems run in registration order within it.
namespace engine {

class Engine;

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  // 1. Input sampling and pointer-event delivery.
  virtual void BeginFrame(Engine&) {}
  // 2. After every component's FixedUpdate of one fixed step (the physics step).
  virtual void FixedStep(Engine&) {}
  // 4. After Update: coroutines, delayed calls, timers, tweens.
  virtual void AfterUpdate(Engine&) {}
  // 6. Drawing, then end-of-frame work.
  virtual void Render(Engine&) {}
  virtual void EndOfFrame(Engine&) {}
  // Before the scenes are torn down at shutdown.
  virtual void Shutdown(Engine&) {}
};

}  // namespace engine
