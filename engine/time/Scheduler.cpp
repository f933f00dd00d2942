/*
 * Keeps a flat list of delayed and repeating calls and runs the due ones once per frame. Both ways
 * of scheduling end in Add, which stamps an entry with its due time, frame and order. AfterUpdate
 * then takes the earliest runnable entry from NextDue and hands it to RunCall until none is left.
 * Cancelling only marks an entry; DropFinished erases marked entries and those whose owner is
 * gone, but not while callbacks are running.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
// Frame times are sums of float deltas; without slack a call due at exactly 1 s
// could slip one frame.
constexpr double kDueSlack = 1e-6;

double NowSeconds() { return Engine::HasCurrent() ? Engine::Current().clock().time() : 0.0; }
std::uint64_t NowFrame() {
  return Engine::HasCurrent() ? Engine::Current().clock().frameCount() : 0;
}
}  // namespace

Scheduler* Scheduler::Current() {
  return Engine::HasCurrent() ? Engine::Current().Find<Scheduler>() : nullptr;
}

void Scheduler::Invoke(Component* owner, const std::string& name, float delaySeconds,
                       std::function<void()> fn) {
  Add(owner, name, delaySeconds, 0.f, std::move(fn));
}

void Scheduler::InvokeRepeating(Component* owner, const std::string& name, float delaySeconds,
                                float rateSeconds, std::function<void()> fn) {
  // Written as a negated test so that NaN is refused too. A rate of 0 must not get through, as
  // RunCall treats it as a single call.
  if (!(rateSeconds > 0.f)) {
    Log::Error("InvokeRepeating '{}': the rate must be above 0 seconds (got {}); not scheduled",
               name, rateSeconds);
    return;
  }
  Add(owner, name, delaySeconds, rateSeconds, std::move(fn));
}

void Scheduler::Add(Component* owner, const std::string& name, float delaySeconds,
                    float rateSeconds, std::function<void()> fn) {
  if (!owner || !fn) {
    Log::Error("Invoke '{}': needs a component and a function; not scheduled", name);
    return;
  }
  Call call;
  call.owner = Ref<Component>(owner);
  call.name = name;
  call.due = NowSeconds() + std::max(0.f, delaySeconds);
  call.rate = rateSeconds;
  call.order = nextOrder_++;
  // NextDue wants a later frame than this one, so a callback that schedules itself again with no
  // delay cannot keep the AfterUpdate loop going for ever.
  call.frame = NowFrame();
  call.fn = std::move(fn);
  calls_.push_back(std::move(call));
}

// A null owner matches nothing, not even entries whose own component is gone.
bool Scheduler::Matches(const Call& call, const Component* owner) const {
  return !call.cancelled && owner && call.owner.get() == owner;
}

void Scheduler::CancelInvoke(Component* owner, const std::string& name) {
  for (auto& call : calls_) {
    if (Matches(call, owner) && call.name == name) call.cancelled = true;
  }
  DropFinished();
}

void Scheduler::CancelInvoke(Component* owner) {
  for (auto& call : calls_) {
    if (Matches(call, owner)) call.cancelled = true;
  }
  DropFinished();
}

bool Scheduler::IsInvoking(Component* owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& call) { return Matches(call, owner) && call.name == name; });
}

bool Scheduler::IsInvoking(Component* owner) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& call) { return Matches(call, owner); });
}

std::size_t Scheduler::pendingCount() const {
  return static_cast<std::size_t>(std::count_if(
      calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled && c.owner; }));
}

long Scheduler::NextDue(double now, std::uint64_t frame) const {
  long best = -1;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const Call& c = calls_[i];
    if (c.cancelled || !c.owner || c.frame >= frame || c.due > now + kDueSlack) continue;
    if (best < 0) {
      best = static_cast<long>(i);
      continue;
    }
    const Call& b = calls_[static_cast<std::size_t>(best)];
    if (c.due < b.due || (c.due == b.due && c.order < b.order)) best = static_cast<long>(i);
  }
  return best;
}

void Scheduler::RunCall(std::size_t index) {
  Call& call = calls_[index];
  // A copy: the call may cancel itself or schedule others (which may move calls_).
  std::function<void()> fn = call.fn;
  // Repeats advance from the due time, not from now, so they do not drift. With due 1.0, rate 0.5
  // and now 2.1, the call runs for 1.0, 1.5 and 2.0, then waits for 2.5.
  if (call.rate > 0.0) {
    call.due += call.rate;
  } else {
    call.cancelled = true;
  }
  // Comes last because fn may grow calls_ and leave the reference above dangling.
  fn();
}

void Scheduler::AfterUpdate(Engine& engine) {
  const double now = engine.clock().time();
  const std::uint64_t frame = engine.clock().frameCount();
  ++running_;
  // Searches afresh after each call, since the callback may have added or cancelled entries.
  for (long i = NextDue(now, frame); i >= 0; i = NextDue(now, frame))
    RunCall(static_cast<std::size_t>(i));
  --running_;
  DropFinished();
}

void Scheduler::DropFinished() {
  // Inside a callback the erase waits for the end of AfterUpdate; the cancelled flag already hides
  // the entry from searches.
  if (running_ > 0) return;
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.owner; });
}

}  // namespace engine
