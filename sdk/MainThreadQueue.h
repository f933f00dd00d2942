#pragma once
// Hands work from any thread to the main thread (the thread that made the queue,
// unless SetMainThread names another): PostToMain runs the work at once when called
// on the main thread and queues it otherwise (an ad SDK's worker); Drain runs on the
// main thread and executes what was queued, in posting order. Work queued while Drain
// runs waits for the next Drain.
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class MainThreadQueue {
 public:
  void SetMainThread(std::thread::id id) { mainThread_.store(id); }
  void PostToMain(std::function<void()> work);
  void Post(std::function<void()> work);
  // Runs everything posted before the call; returns how many ran.
  std::size_t Drain();
  std::size_t pending() const;

 private:
  std::atomic<std::thread::id> mainThread_{std::this_thread::get_id()};
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> items_;
};
