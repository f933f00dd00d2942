#pragma once
// Runs coroutines on behalf of components. A coroutine stops when its owner or its
// object is destroyed (from the Destroy request on), when the owner's object leaves the active
// hierarchy (even if it comes back in the same frame), or on Stop / StopAll; disabling the owner
// alone does not stop it. A stopped coroutine never resumes; its frame (and the locals in it) is
// destroyed at the end of the runner's current phase.
//
// While the app is covered (Clock::HoldPause) coroutines outside the persistent scene
// wait where they are and go on when it ends.
// Frame timing: NextFrame, WaitSeconds, WaitUntil and WaitFor resume in the
// AfterUpdate phase, in start order; EndOfFrame in the EndOfFrame phase. Add the
// runner first of the time subsystems (before the Scheduler and TimerService).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/kernel/Subsystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/time/Coroutine.h"
#include "engine/time/CoroutineHandle.h"

namespace engine {

class Clock;

class CoroutineRunner : public Subsystem {
 public:
  CoroutineRunner() = default;
  ~CoroutineRunner() override;
  CoroutineRunner(const CoroutineRunner&) = delete;
  CoroutineRunner& operator=(const CoroutineRunner&) = delete;

  // The runner of the current engine, or null when it has none.
  static CoroutineRunner* Current();

  // Runs the coroutine's first part now, up to its first await. Refused (empty
  // handle, logged) without an owner or when the owner's object is inactive.
  CoroutineHandle Start(Component* owner, Coroutine coroutine);
  void Stop(CoroutineHandle handle);
  void StopAll(Component* owner);
  // True until the coroutine finished or was stopped.
  bool IsRunning(CoroutineHandle handle) const;
  std::size_t runningCount() const;

  void AfterUpdate(Engine& engine) override;
  void EndOfFrame(Engine& engine) override;
  void Shutdown(Engine&) override;

 private:
  struct Entry {
    std::uint64_t id = 0;
    Coroutine::Handle top;
    Ref<Component> owner;
    Ref<GameObject> object;
    std::uint64_t deactivations = 0;  // the object's count at start
    bool stopped = false;
  };
  enum class Phase { Other, AfterUpdate, EndOfFrame };

  void RunPhase(Phase phase, const Clock& clock);
  bool OwnerGone(const Entry& entry) const;
  // The owner's scene is frozen while the app is covered: it waits, nothing is lost.
  bool OwnerFrozen(const Entry& entry) const;
  bool ReadyNow(CoroutineWait& wait, Phase phase, const Clock& clock) const;
  void Resume(Entry& entry);
  void Stamp(CoroutineWait& wait) const;
  Entry* FindEntry(std::uint64_t id) const;
  void DropStopped();
  void StopEverything();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;  // > 0 while a coroutine runs or a phase iterates
  Phase phase_ = Phase::Other;
};

}  // namespace engine
