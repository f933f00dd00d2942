/*
 * Pairs a raw pointer with a weak_ptr to the target's alive token, and hands the pointer out after
 * checking that the token still lives.
 */
#pragma once
// Weak handle to a scene object or component. Reads as null once the target has
// been destroyed; never dangles.
#include <cstddef>
#include <memory>

#include "engine/object/Object.h"

namespace engine {

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(other.get());
  }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    if (target) {
      // A target whose token was already killed yields an empty one, so the handle reads null at
      // once.
      token_ = static_cast<const Object*>(target)->aliveToken();
    } else {
      token_.reset();
    }
  }

  T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  // Check the handle first: a null one must not be dereferenced.
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  template <typename U>
  Ref<U> As() const {
    // Null if the target is dead or not a U.
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  // Two dead handles compare equal, whatever they pointed to.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace engine
