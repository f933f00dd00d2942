#pragma once
// Delayed calls owned by a component and keyed by (component, name), in game
// seconds. A call runs in the AfterUpdate phase of the first frame whose game time
// has reached its due time, and never in the frame it was scheduled in (so a zero
// or negative delay means "next frame"). Due calls run in due-time order, then in
// scheduling order. Calls keep running while their component is disabled or its
// object inactive; they are dropped once the component is destroyed.
//
// Add it to an engine before the TimerService and the TweenManager:
//   engine.Add<CoroutineRunner>(); engine.Add<Scheduler>(); engine.Add<TimerService>();
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/kernel/Subsystem.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Scheduler : public Subsystem {
 public:
  // The scheduler of the current engine, or null when it has none.
  static Scheduler* Current();

  // Runs `fn` once after `delaySeconds`. A null component or function is refused.
  void Invoke(Component* owner, const std::string& name, float delaySeconds,
              std::function<void()> fn);
  // Runs `fn` after `delaySeconds`, then every `rateSeconds` (> 0; others refused).
  // A frame longer than the rate runs the call as many times as it fell due.
  void InvokeRepeating(Component* owner, const std::string& name, float delaySeconds,
                       float rateSeconds, std::function<void()> fn);
  void CancelInvoke(Component* owner, const std::string& name);
  void CancelInvoke(Component* owner);
  bool IsInvoking(Component* owner, const std::string& name) const;
  bool IsInvoking(Component* owner) const;
  std::size_t pendingCount() const;

  void AfterUpdate(Engine& engine) override;
  void Shutdown(Engine&) override { calls_.clear(); }

 private:
  struct Call {
    Ref<Component> owner;
    std::string name;
    double due = 0.0;         // game seconds
    double rate = 0.0;        // seconds between repeats; 0 for a single call
    std::uint64_t order = 0;  // scheduling order, breaks ties of equal due times
    std::uint64_t frame = 0;  // frame it was scheduled in; it runs in a later one
    bool cancelled = false;
    std::function<void()> fn;
  };
  void Add(Component* owner, const std::string& name, float delaySeconds, float rateSeconds,
           std::function<void()> fn);
  // Index of the earliest due call that may run now, or -1.
  long NextDue(double now, std::uint64_t frame) const;
  void RunCall(std::size_t index);
  void DropFinished();
  bool Matches(const Call& call, const Component* owner) const;

  std::vector<Call> calls_;
  std::uint64_t nextOrder_ = 0;
  int running_ = 0;
};

}  // namespace engine
