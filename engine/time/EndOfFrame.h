#pragma once
// co_await EndOfFrame{}: resumes in this frame's EndOfFrame phase, after rendering
// (the next frame's, when awaited during that phase).
#include "engine/time/Coroutine.h"

namespace engine {

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const noexcept {
    h.promise().wait = CoroutineWait{};
    h.promise().wait.kind = CoroutineWait::Kind::EndOfFrame;
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
