/*
 * Runs one-shot callbacks that callers track through handles. Schedule gives the handle a fresh id
 * and stores a timer under it; the other methods find the timer again by that id. AfterUpdate runs
 * due timers one at a time, marking each done first, and DropFinished erases them once no callback
 * is running.
 */
#include "engine/time/TimerService.h"

#include <algorithm>

#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
constexpr double kDueSlack = 1e-6;  // float frame deltas summed into double time
}

TimerService* TimerService::Current() {
  return Engine::HasCurrent() ? Engine::Current().Find<TimerService>() : nullptr;
}

void TimerService::Schedule(TimerHandle& handle, float delaySeconds, std::function<void()> fn) {
  if (!fn) {
    Log::Error("TimerService::Schedule: no callback given; not scheduled");
    return;
  }
  // Follows the null check, so a refused call leaves the handle's earlier schedule in place.
  Cancel(handle);
  const bool hasEngine = Engine::HasCurrent();
  Timer timer;
  // Ids count up from 1 and are not reused, so a stale copy of a handle finds nothing; 0 is kept
  // for the empty handle.
  timer.id = nextId_++;
  timer.due = (hasEngine ? Engine::Current().clock().time() : 0.0) + std::max(0.f, delaySeconds);
  timer.frame = hasEngine ? Engine::Current().clock().frameCount() : 0;
  timer.fn = std::move(fn);
  handle.id_ = timer.id;
  timers_.push_back(std::move(timer));
}

void TimerService::Cancel(TimerHandle& handle) {
  long i = IndexOf(handle.id_);
  if (i >= 0) timers_[static_cast<std::size_t>(i)].done = true;
  handle.id_ = 0;
  DropFinished();
}

bool TimerService::IsActive(const TimerHandle& handle) const { return IndexOf(handle.id_) >= 0; }

std::size_t TimerService::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.done; }));
}

long TimerService::IndexOf(std::uint64_t id) const {
  if (id == 0) return -1;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i].id == id && !timers_[i].done) return static_cast<long>(i);
  }
  return -1;
}

long TimerService::NextDue(double now, std::uint64_t frame) const {
  long best = -1;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    const Timer& t = timers_[i];
    // The slack lets a timer due at 1.0 run when the summed time reads 0.9999999.
    if (t.done || t.frame >= frame || t.due > now + kDueSlack) continue;
    if (best < 0) {
      best = static_cast<long>(i);
      continue;
    }
    const Timer& b = timers_[static_cast<std::size_t>(best)];
    if (t.due < b.due || (t.due == b.due && t.id < b.id)) best = static_cast<long>(i);
  }
  return best;
}

void TimerService::AfterUpdate(Engine& engine) {
  const double now = engine.clock().time();
  const std::uint64_t frame = engine.clock().frameCount();
  ++running_;
  for (long i = NextDue(now, frame); i >= 0; i = NextDue(now, frame)) {
    Timer& timer = timers_[static_cast<std::size_t>(i)];
    timer.done = true;  // before the call, so it may schedule its handle again
    // Moved into a local because the callback may schedule more timers and reallocate timers_
    // while it runs.
    std::function<void()> fn = std::move(timer.fn);
    fn();
  }
  --running_;
  DropFinished();
}

void TimerService::DropFinished() {
  if (running_ > 0) return;
  std::erase_if(timers_, [](const Timer& t) { return t.done; });
}

}  // namespace engine
