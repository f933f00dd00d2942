#pragma once
// A driver command, or a part of one, that runs game frames: a C++20 coroutine the
// ScriptDriver steps one frame at a time, so the desktop's loop and the browser's
// callbacks step a script the same way (no blocking loop that would need the browser
// to wait for it).
//
//   DriverTask<> Press(ScriptDriver& d, const std::string& key) {
//     Inject(key, true);
//     co_await d.RunFrames(1);   // suspends until the driver has stepped the frame
//     Inject(key, false);
//   }
//   DriverTask<bool> Reached(ScriptDriver& d) { co_return co_await d.RunUntil(done, 5.f); }
//
// It is created suspended. Awaiting one runs it as a nested step: its first part at
// once, the awaiting task going on without suspending when that part finishes it, or
// else resumed by it when it finishes later. Control passes by plain resume() calls,
// not by symmetric transfer (a guaranteed tail call, which WebAssembly lacks without
// its tail-call feature), so the stack grows with the nesting depth only. An
// exception escaping the body is rethrown where the task is awaited (or by Rethrow).
// Arguments passed by reference must outlive the task, so name a condition before
// awaiting a task that takes it; and pass no temporary that has a destructor by value
// (GCC 12 destroys such an argument of an awaited call twice).
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace engine {

namespace driver_task {

struct PromiseBase {
  std::coroutine_handle<> parent;  // the task awaiting this one, if nested
  bool inFirstPart = false;        // run by the awaiter, which goes on by itself
  std::exception_ptr error;

  // Hands control back to the awaiting task when this one finished later than its
  // first part.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> self) noexcept {
      std::coroutine_handle<> parent = self.promise().parent;
      if (!parent || self.promise().inFirstPart) return;
      // Last: the parent may destroy this frame, and this awaiter with it.
      parent.resume();
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <typename T>
struct Promise : PromiseBase {
  std::optional<T> value;
  void return_value(T v) { value = std::move(v); }
  T TakeValue() { return std::move(*value); }
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() const noexcept {}
  void TakeValue() const noexcept {}
};

}  // namespace driver_task

template <typename T = void>
class DriverTask {
 public:
  struct promise_type : driver_task::Promise<T> {
    DriverTask get_return_object() { return DriverTask(Handle::from_promise(*this)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  struct Awaiter {
    Handle task;
    bool await_ready() const noexcept { return task.done(); }
    bool await_suspend(std::coroutine_handle<> awaiting) noexcept {
      Handle step = task;  // this awaiter lives in the awaiting frame
      step.promise().parent = awaiting;
      step.promise().inFirstPart = true;
      step.resume();
      step.promise().inFirstPart = false;
      return !step.done();
    }
    T await_resume() const {
      if (task.promise().error) std::rethrow_exception(task.promise().error);
      return task.promise().TakeValue();
    }
  };

  DriverTask(DriverTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  DriverTask& operator=(DriverTask&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  DriverTask(const DriverTask&) = delete;
  DriverTask& operator=(const DriverTask&) = delete;
  ~DriverTask() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

  // For the driver, which runs the outermost task: its first part, and whether it
  // has finished (every suspension after that is a frame wait the driver resumes).
  void Start() { handle_.resume(); }
  bool done() const { return handle_.done(); }
  void Rethrow() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  explicit DriverTask(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace engine
