#pragma once
// Callbacks after a delay, owned by no component: schedule on a handle, cancel the
// handle. Delays are game seconds; a callback runs in the AfterUpdate phase of the
// first frame whose game time has reached its due time, never in the frame it was
// scheduled in. Due callbacks run in due-time order, then scheduling order.
// Add it after the Scheduler so that delayed calls of a frame run first.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/kernel/Subsystem.h"
#include "engine/time/TimerHandle.h"

namespace engine {

class TimerService : public Subsystem {
 public:
  // The service of the current engine, or null when it has none.
  static TimerService* Current();

  // Scheduling an active handle replaces its earlier schedule. A null function is refused.
  void Schedule(TimerHandle& handle, float delaySeconds, std::function<void()> fn);
  // Cancels the schedule (if any) and empties the handle.
  void Cancel(TimerHandle& handle);
  // True from scheduling until the callback has started or the handle was cancelled.
  bool IsActive(const TimerHandle& handle) const;
  std::size_t activeCount() const;

  void AfterUpdate(Engine& engine) override;
  void Shutdown(Engine&) override { timers_.clear(); }

 private:
  struct Timer {
    std::uint64_t id = 0;     // also the scheduling order
    double due = 0.0;         // game seconds
    std::uint64_t frame = 0;  // frame it was scheduled in
    bool done = false;
    std::function<void()> fn;
  };
  long NextDue(double now, std::uint64_t frame) const;
  long IndexOf(std::uint64_t id) const;
  void DropFinished();

  std::vector<Timer> timers_;
  std::uint64_t nextId_ = 1;
  int running_ = 0;
};

}  // namespace engine
