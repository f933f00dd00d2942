#pragma once
// Names one started coroutine for CoroutineRunner::Stop and IsRunning. Empty when
// Start refused.
#include <cstdint>

namespace engine {

class CoroutineHandle {
 public:
  bool empty() const { return id_ == 0; }
  friend bool operator==(const CoroutineHandle&, const CoroutineHandle&) = default;

 private:
  friend class CoroutineRunner;
  std::uint64_t id_ = 0;
};

}  // namespace engine
