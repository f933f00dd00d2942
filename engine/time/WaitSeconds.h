#pragma once
// co_await WaitSeconds{s}: resumes in the AfterUpdate phase of the first later
// frame whose game time (scaled) is at least s seconds past the suspension.
#include "engine/time/Coroutine.h"

namespace engine {

struct WaitSeconds {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds = 0.f;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const noexcept {
    h.promise().wait = CoroutineWait{};
    h.promise().wait.kind = CoroutineWait::Kind::Seconds;
    h.promise().wait.seconds = seconds;
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
