#pragma once
// co_await WaitFor{isDone, timeoutSeconds}: waits for an operation that finishes on
// its own (a web request, a loader). `isDone` is polled once per frame in the
// AfterUpdate phase, from the frame after the suspension on. The await yields true
// when the operation finished, false when `timeoutSeconds` of real (unscaled) time
// passed first; a timeout of 0 waits for ever.
//
//   bool answered = co_await WaitFor{[req] { return req->finished(); }, 10.f};
#include <functional>

#include "engine/time/Coroutine.h"

namespace engine {

struct WaitFor {
  explicit WaitFor(std::function<bool()> done, float timeout = 0.f)
      : isDone(std::move(done)), timeoutSeconds(timeout) {}
  std::function<bool()> isDone;
  float timeoutSeconds = 0.f;
  Coroutine::Handle suspended;  // set while waiting, to read the outcome

  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) {
    suspended = h;
    h.promise().wait = CoroutineWait{};
    h.promise().wait.kind = CoroutineWait::Kind::Condition;
    h.promise().wait.condition = isDone;
    h.promise().wait.timeoutSeconds = timeoutSeconds;
  }
  bool await_resume() const noexcept { return !(suspended && suspended.promise().wait.timedOut); }
};

}  // namespace engine
