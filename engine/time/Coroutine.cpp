#include "engine/time/Coroutine.h"

#include <exception>

#include "engine/log/Log.h"

namespace engine {

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle self) noexcept {
  Handle parent = self.promise().parent;
  if (!parent) return std::noop_coroutine();
  parent.promise().child = {};
  return parent;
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

std::coroutine_handle<> Coroutine::NestedAwaiter::await_suspend(Handle awaiting) noexcept {
  nested.promise().parent = awaiting;
  awaiting.promise().child = nested;
  return nested;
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
