#pragma once
// A handler of the event bus: a callable (sender, event) plus an identity, so that a
// handler made anew for the same target and method equals one made earlier and can
// unregister it:
//
//   bus->Register("language_change", EventHandler::Of(this, &LanguageBtn::OnLanguageChange));
//   bus->UnRegister("language_change", EventHandler::Of(this, &LanguageBtn::OnLanguageChange));
//
// Identity: (target address, method) for member functions, the function address for
// free functions, and for a bare callable a serial number taken when it is made, so
// only copies of that one value compare equal.
//
// A handler whose target is an engine Object watches it: once the target is destroyed
// the handler is skipped instead of calling into freed memory.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/Event.h"
#include "engine/object/Object.h"

namespace QZEvent {

class EventHandler {
 public:
  using Function = std::function<void(engine::Object* sender, const Event& event)>;

  EventHandler() = default;
  // A bare callable with an identity of its own.
  explicit EventHandler(Function function);

  template <typename T>
  static EventHandler Of(T* target, void (T::*method)(engine::Object*, const Event&)) {
    EventHandler handler;
    handler.target_ = target;
    handler.method_ = MethodKey(method);
    handler.function_ = [target, method](engine::Object* sender, const Event& event) {
      (target->*method)(sender, event);
    };
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      if (target) handler.watch(static_cast<const engine::Object*>(target)->aliveToken());
    }
    return handler;
  }
  static EventHandler Of(void (*function)(engine::Object*, const Event&));

  // Calls the function unless it is empty or its target was destroyed.
  void operator()(engine::Object* sender, const Event& event) const;
  // False once a watched target has been destroyed.
  bool targetAlive() const;
  explicit operator bool() const { return static_cast<bool>(function_); }

  friend bool operator==(const EventHandler& a, const EventHandler& b) {
    return a.target_ == b.target_ && a.method_ == b.method_;
  }

 private:
  template <typename M>
  static std::string MethodKey(M method) {
    // The class goes in too: equal bytes of member pointers of different classes
    // name different methods.
    std::string key = typeid(M).name();
    key.push_back('#');
    char bytes[sizeof(M)];
    std::memcpy(bytes, &method, sizeof(M));
    key.append(bytes, sizeof(M));
    return key;
  }
  void watch(const std::shared_ptr<char>& token) {
    watched_ = token;
    watching_ = true;
  }

  const void* target_ = nullptr;
  std::string method_;
  Function function_;
  std::weak_ptr<char> watched_;
  bool watching_ = false;
};

}  // namespace QZEvent
