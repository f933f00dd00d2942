#pragma once
// Advances every tween once per frame in the AfterUpdate phase, in creation order,
// by the frame's game time (real time for tweens that ignore the time scale). A
// tween made during a frame first advances in the next one. Add it after the time
// subsystems so that tweens advance after delayed calls and timers:
//   engine.Add<CoroutineRunner>(); engine.Add<Scheduler>(); engine.Add<TimerService>();
//   engine.Add<TweenManager>();
// Game code makes tweens through the Tweens helpers.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/kernel/Subsystem.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Object;

class TweenManager : public Subsystem {
 public:
  // The manager of the current engine, or null when it has none.
  static TweenManager* Current();

  TweenHandle Add(std::shared_ptr<Tween> tween);
  // Kills the tweens whose target is `target`, or a component of the object
  // `target`; with `complete` they jump to their end first. Returns how many.
  int KillTweensOf(const Object* target, bool complete = false);
  int KillAll(bool complete = false);
  // Tweens alive (including completed ones kept by SetAutoKill(false)).
  std::size_t activeCount() const;

  void AfterUpdate(Engine& engine) override;
  void Shutdown(Engine&) override;

 private:
  void DropDead();

  std::vector<std::shared_ptr<Tween>> tweens_;
  int busy_ = 0;  // > 0 while iterating: removal waits
};

}  // namespace engine
