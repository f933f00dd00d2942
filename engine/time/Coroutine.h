#pragma once
// A C++20 coroutine driven by the CoroutineRunner:
//
//   Coroutine Blink(SpriteRenderer* s) {
//     for (int i = 0; i < 3; ++i) { s->set_enabled(!s->enabled()); co_await WaitSeconds{0.2f}; }
//   }
//   runner.Start(this, Blink(sprite));
//
// It is created suspended; Start runs its first part synchronously up to the first
// co_await. It may await NextFrame, EndOfFrame, WaitSeconds, WaitUntil, WaitFor, or
// another Coroutine, which then runs as a nested step (its first part at once, the
// awaiting coroutine resuming right after it finishes). An exception escaping the
// body is logged and ends that coroutine. A coroutine lambda's captures live in the
// lambda object, not in the frame: keep the lambda alive, or pass values as
// parameters (those are copied into the frame).
//
// Control passes between nested coroutines by plain resume() calls, not by symmetric
// transfer: a returned handle needs a guaranteed tail call, which WebAssembly has
// only with its tail-call feature (missing in older Safari). A nested coroutine that
// finishes in its first part hands back without a call, so the stack grows only with
// the nesting depth, never with the number of awaits.
#include <coroutine>
#include <utility>

#include "engine/time/CoroutineWait.h"

namespace engine {

class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Hands control back to the awaiting coroutine when a nested one finishes later
  // than its first part (one that finishes at once is handled by NestedAwaiter).
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle self) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    CoroutineWait wait;
    Handle parent;             // the coroutine awaiting this one, if nested
    Handle child;              // the nested coroutine this one awaits
    bool inFirstPart = false;  // run by NestedAwaiter, which resumes the parent itself

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const;
  };

  // Runs a coroutine as a nested step of the awaiting one: its first part at once;
  // the awaiting one goes on without suspending when that part finishes it.
  struct NestedAwaiter {
    Handle nested;
    bool await_ready() const noexcept { return !nested || nested.done(); }
    bool await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}
  };

  Coroutine() = default;
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept;
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine();

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Gives up ownership of the frame (the runner takes it).
  Handle Release() { return std::exchange(handle_, {}); }

  NestedAwaiter operator co_await() const& noexcept { return NestedAwaiter{handle_}; }

  // The innermost coroutine of a nested chain: the one actually suspended.
  static Handle Innermost(Handle top);

 private:
  explicit Coroutine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace engine
