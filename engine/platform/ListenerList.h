#pragma once
// Run-time listeners for engine services (toasts, opened URLs, started clips) that
// the headless driver and the UI subscribe to. Add returns an id for Remove.
// Notify calls a snapshot, so listeners may add or remove listeners.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  int Add(Listener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void Remove(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() { listeners_.clear(); }
  std::size_t size() const { return listeners_.size(); }

  void Notify(Args... args) const {
    auto snapshot = listeners_;
    for (auto& [id, fn] : snapshot) fn(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
