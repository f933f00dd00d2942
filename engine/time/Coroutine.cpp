/*
 * Moves control along a chain of nested coroutines through the parent and child links in their
 * promises. NestedAwaiter links a step and runs its first part, FinalAwaiter unlinks a step that
 * finishes later and resumes its parent, and Innermost follows the links to the coroutine to
 * resume next.
 */
#include "engine/time/Coroutine.h"

#include <exception>

#include "engine/log/Log.h"

namespace engine {

void Coroutine::FinalAwaiter::await_suspend(Handle self) noexcept {
  Handle parent = self.promise().parent;
  // During the first part NestedAwaiter is still on the stack and continues the parent by
  // returning false; a resume here would run the parent a second time.
  if (!parent || self.promise().inFirstPart) return;
  parent.promise().child = {};
  // Last: the parent may destroy this frame, and this awaiter with it.
  parent.resume();
}

void Coroutine::promise_type::unhandled_exception() const {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("Coroutine ended by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Coroutine ended by an unknown exception");
  }
}

bool Coroutine::NestedAwaiter::await_suspend(Handle awaiting) noexcept {
  Handle step = nested;  // this awaiter lives in the awaiting frame
  step.promise().parent = awaiting;
  awaiting.promise().child = step;
  step.promise().inFirstPart = true;
  step.resume();
  step.promise().inFirstPart = false;
  if (!step.done()) return true;
  awaiting.promise().child = {};
  return false;
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}

Coroutine::Handle Coroutine::Innermost(Handle top) {
  Handle h = top;
  while (h && h.promise().child) h = h.promise().child;
  return h;
}

}  // namespace engine
