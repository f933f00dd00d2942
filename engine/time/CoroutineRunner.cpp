/*
 * Keeps started coroutines in a list and resumes the innermost one of a chain when its wait is
 * due, after the update or at the end of the frame. Resume runs one part up to the next await, and
 * Stamp turns the request left there into a ready frame and a due time for ReadyNow to check.
 * Stopping only sets a mark: DropStopped removes marked and ownerless entries and destroys their
 * frames, and does so only while depth_ is zero, when no phase loop or coroutine part is on the
 * stack.
 */
#include "engine/time/CoroutineRunner.h"

#include <algorithm>

#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"

namespace engine {
namespace {
constexpr double kDueSlack = 1e-6;  // float frame deltas summed into double time

const Clock* CurrentClock() { return Engine::HasCurrent() ? &Engine::Current().clock() : nullptr; }
}  // namespace

CoroutineRunner::~CoroutineRunner() { StopEverything(); }

CoroutineRunner* CoroutineRunner::Current() {
  return Engine::HasCurrent() ? Engine::Current().Find<CoroutineRunner>() : nullptr;
}

CoroutineHandle CoroutineRunner::Start(Component* owner, Coroutine coroutine) {
  CoroutineHandle handle;
  if (!owner || !coroutine.valid()) {
    Log::Error("Coroutine not started: it needs an owner component and a coroutine");
    return handle;
  }
  GameObject* object = owner->gameObject();
  if (!object || !object->activeInHierarchy()) {
    Log::Warning("Coroutine not started: object '{}' is inactive",
                 object ? object->Path() : std::string("?"));
    return handle;
  }
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->top = coroutine.Release();
  entry->owner = Ref<Component>(owner);
  entry->object = Ref<GameObject>(object);
  // OwnerGone compares this count, so an object switched off and on again between two phases still
  // ends its coroutine.
  entry->deactivations = object->deactivationCount();
  // Entries are held by pointer, so this reference survives the list growing when the first part
  // starts further coroutines.
  Entry& started = *entry;
  entries_.push_back(std::move(entry));
  handle.id_ = started.id;
  Resume(started);
  // A coroutine that finishes in its first part leaves a non-empty handle for which IsRunning is
  // false.
  DropStopped();
  return handle;
}

void CoroutineRunner::Stop(CoroutineHandle handle) {
  // A coroutine may stop itself: its frame is still executing then, so it is only marked and is
  // destroyed later.
  if (Entry* entry = FindEntry(handle.id_)) entry->stopped = true;
  DropStopped();
}

void CoroutineRunner::StopAll(Component* owner) {
  if (!owner) return;
  for (auto& entry : entries_) {
    if (entry->owner.get() == owner) entry->stopped = true;
  }
  DropStopped();
}

bool CoroutineRunner::IsRunning(CoroutineHandle handle) const {
  const Entry* entry = FindEntry(handle.id_);
  return entry && !entry->stopped && !OwnerGone(*entry);
}

std::size_t CoroutineRunner::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(),
                    [this](auto& entry) { return !entry->stopped && !OwnerGone(*entry); }));
}

CoroutineRunner::Entry* CoroutineRunner::FindEntry(std::uint64_t id) const {
  if (id == 0) return nullptr;
  for (auto& entry : entries_) {
    if (entry->id == id) return entry.get();
  }
  return nullptr;
}

bool CoroutineRunner::OwnerGone(const Entry& entry) const {
  GameObject* object = entry.object.get();
  Component* owner = entry.owner.get();
  if (!owner || !object || object->deactivationCount() != entry.deactivations) return true;
  // Destruction waits for the end of the frame; a doomed owner's steps must not run meanwhile.
  return owner->destroyRequested() || object->destroyRequested();
}

void CoroutineRunner::AfterUpdate(Engine& engine) { RunPhase(Phase::AfterUpdate, engine.clock()); }
void CoroutineRunner::EndOfFrame(Engine& engine) { RunPhase(Phase::EndOfFrame, engine.clock()); }

void CoroutineRunner::RunPhase(Phase phase, const Clock& clock) {
  phase_ = phase;
  // Keeps DropStopped from erasing entries under this loop when a resumed part or a wait condition
  // stops something.
  ++depth_;
  // By index and re-reading the size: coroutines may start others while running.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.stopped) continue;
    if (OwnerGone(entry)) {
      entry.stopped = true;
      continue;
    }
    // Skipped, not ended: the due time is not moved, so a wait that comes due meanwhile is ready
    // once the freeze is over.
    if (OwnerFrozen(entry)) continue;
    if (ReadyNow(Coroutine::Innermost(entry.top).promise().wait, phase, clock)) Resume(entry);
  }
  --depth_;
  phase_ = Phase::Other;
  DropStopped();
}

bool CoroutineRunner::OwnerFrozen(const Entry& entry) const {
  return SceneManager::HasCurrent() && SceneManager::Current().IsFrozen(entry.object.get());
}

bool CoroutineRunner::ReadyNow(CoroutineWait& wait, Phase phase, const Clock& clock) const {
  const bool endOfFrameWait = wait.kind == CoroutineWait::Kind::EndOfFrame;
  if (endOfFrameWait != (phase == Phase::EndOfFrame)) return false;
  // The loop also reaches entries added during this phase; their ready frame is the next one,
  // which keeps them from running a second part at once.
  if (clock.frameCount() < wait.readyFrame) return false;
  switch (wait.kind) {
    case CoroutineWait::Kind::NextFrame:
    case CoroutineWait::Kind::EndOfFrame:
      return true;
    case CoroutineWait::Kind::Seconds:
      // After a 0.2 s wait begun at 1.0, a summed time of 1.1999995 already counts as 1.2.
      return clock.time() + kDueSlack >= wait.dueTime;
    case CoroutineWait::Kind::Condition:
      // The condition is tested before the deadline, so one that is met just in time is not marked
      // as timed out. A timeout of zero or less means no limit.
      if (!wait.condition || wait.condition()) return true;
      if (wait.timeoutSeconds > 0.0 && clock.unscaledTime() + kDueSlack >= wait.dueTime) {
        wait.timedOut = true;
        return true;
      }
      return false;
  }
  return false;
}

void CoroutineRunner::Resume(Entry& entry) {
  Coroutine::Handle leaf = Coroutine::Innermost(entry.top);
  // Awaits that are not ours leave the request untouched: they count as NextFrame.
  CoroutineWait& wait = leaf.promise().wait;
  wait.kind = CoroutineWait::Kind::NextFrame;
  wait.condition = nullptr;
  wait.stamped = false;
  ++depth_;
  leaf.resume();
  --depth_;
  if (entry.top.done()) {
    entry.stopped = true;
    return;
  }
  // Looked up again because the part may have entered or finished a nested coroutine, so `leaf`
  // and `wait` may refer to a destroyed frame.
  Stamp(Coroutine::Innermost(entry.top).promise().wait);
}

void CoroutineRunner::Stamp(CoroutineWait& wait) const {
  const Clock* clock = CurrentClock();
  const std::uint64_t frame = clock ? clock->frameCount() : 0;
  wait.stamped = true;
  // An end-of-frame wait made in frame 10 is ready in frame 10, unless it is made during the
  // end-of-frame phase itself; then it is ready in frame 11, like other waits.
  const bool sameFrameEnd =
      wait.kind == CoroutineWait::Kind::EndOfFrame && phase_ != Phase::EndOfFrame;
  wait.readyFrame = sameFrameEnd ? frame : frame + 1;
  if (wait.kind == CoroutineWait::Kind::Seconds) {
    wait.dueTime = (clock ? clock->time() : 0.0) + std::max(0.0, wait.seconds);
  } else if (wait.kind == CoroutineWait::Kind::Condition) {
    // Timeouts use unscaled time, while Seconds waits follow the scaled clock.
    wait.dueTime = (clock ? clock->unscaledTime() : 0.0) + wait.timeoutSeconds;
  }
}

void CoroutineRunner::DropStopped() {
  if (depth_ > 0) return;
  std::vector<Coroutine::Handle> finished;
  std::erase_if(entries_, [&](const std::unique_ptr<Entry>& entry) {
    if (!entry->stopped && !OwnerGone(*entry)) return false;
    finished.push_back(entry->top);
    return true;
  });
  // Destroyed after leaving the list: locals' destructors may start or stop others.
  ++depth_;
  // Only the top frame is destroyed here; nested frames are left to the Coroutine objects that own
  // them. With depth_ raised, a Stop from a destructor just marks its entry for a later
  // DropStopped.
  for (Coroutine::Handle h : finished) h.destroy();
  --depth_;
}

void CoroutineRunner::Shutdown(Engine&) { StopEverything(); }

void CoroutineRunner::StopEverything() {
  for (auto& entry : entries_) entry->stopped = true;
  DropStopped();
}

}  // namespace engine
