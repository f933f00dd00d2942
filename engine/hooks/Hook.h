#pragma once
// Typed event hook with run-time listeners. Listeners are added with an id that
// removes them again; RemoveAllListeners drops the run-time ones only (the wired
// calls from data stay).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/hooks/HookBase.h"
#include "engine/object/Transform.h"

namespace engine {

template <typename... Args>
class Hook : public HookBase {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    InvokeWired(MakeArg(args...));
    auto snapshot = listeners_;  // listeners may add or remove listeners
    for (auto& [id, fn] : snapshot) fn(args...);
  }

 private:
  static ArgValue MakeArg() { return std::monostate{}; }
  static ArgValue MakeArg(bool v) { return v; }
  static ArgValue MakeArg(int v) { return v; }
  static ArgValue MakeArg(float v) { return v; }
  static ArgValue MakeArg(const std::string& v) { return v; }
  static ArgValue MakeArg(Transform* t) { return Ref<Object>(t); }
  static ArgValue MakeArg(Transform* a, Transform* b) {
    return ObjectPair(Ref<Object>(a), Ref<Object>(b));
  }

  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
