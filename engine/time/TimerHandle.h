#pragma once
// Names one schedule of the TimerService. Empty until scheduled; the service
// empties it again on Cancel. Copies name the same schedule.
#include <cstdint>

namespace engine {

class TimerHandle {
 public:
  bool empty() const { return id_ == 0; }

 private:
  friend class TimerService;
  std::uint64_t id_ = 0;
};

}  // namespace engine
