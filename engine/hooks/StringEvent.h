#pragma once
// Event hook with one string argument (an input field's text). Hook<> cannot carry
// a string argument to wired calls, so this one builds its own.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/hooks/HookBase.h"

namespace engine {

class StringEvent : public HookBase {
 public:
  using Listener = std::function<void(const std::string&)>;

  ArgKind argKind() const override { return ArgKind::String; }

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

  void Invoke(const std::string& value) const {
    InvokeWired(ArgValue(value));
    auto snapshot = listeners_;  // listeners may add or remove listeners
    for (auto& [id, fn] : snapshot) fn(value);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
