#pragma once
// Hands work from any thread to the main thread: Post may be called anywhere (an
// ad SDK's worker), Drain runs on the main thread and executes what was posted, in
// posting order. Work posted while Drain runs waits for the next Drain.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs everything posted before the call; returns how many ran.
  std::size_t Drain();
  std::size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> items_;
};
