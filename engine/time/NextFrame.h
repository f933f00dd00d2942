#pragma once
// co_await NextFrame{}: resumes in the next frame's AfterUpdate phase.
#include "engine/time/Coroutine.h"

namespace engine {

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const noexcept {
    h.promise().wait = CoroutineWait{};
    h.promise().wait.kind = CoroutineWait::Kind::NextFrame;
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
