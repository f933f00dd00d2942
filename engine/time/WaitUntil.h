#pragma once
// co_await WaitUntil{[&] { return door.open(); }}: the condition is checked once per
// frame in the AfterUpdate phase, from the frame after the suspension on.
#include <functional>

#include "engine/time/Coroutine.h"

namespace engine {

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) {
    h.promise().wait = CoroutineWait{};
    h.promise().wait.kind = CoroutineWait::Kind::Condition;
    h.promise().wait.condition = condition;
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
