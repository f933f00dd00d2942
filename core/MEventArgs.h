#pragma once
// The arguments of one push on the event bus: whatever the pusher handed over, in
// order, or none at all (an absent list differs from an empty one).
#include <any>
#include <optional>
#include <vector>

namespace QZEvent {

class MEventArgs {
 public:
  MEventArgs() = default;
  explicit MEventArgs(std::optional<std::vector<std::any>> pushed) : args(std::move(pushed)) {}

  std::optional<std::vector<std::any>> args;
};

}  // namespace QZEvent
