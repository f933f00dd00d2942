#pragma once
// A tween of one value read and written through functions: positions, scale,
// anchored positions, colours, plain floats. T needs +, - and * float (glm vectors,
// float) or is Color. Without a getter the start is the given `from` value.
#include <functional>

#include "engine/object/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

template <typename T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Object* target, Getter get, Setter set, T to, float durationSeconds)
      : Tween(target, durationSeconds), get_(std::move(get)), set_(std::move(set)), to_(to) {}
  // A fixed start instead of the target's value at start time.
  ValueTween(Object* target, T from, Setter set, T to, float durationSeconds)
      : Tween(target, durationSeconds), set_(std::move(set)), from_(from), to_(to) {}

  const T& from() const { return from_; }
  const T& to() const { return to_; }

 protected:
  void CaptureStart() override {
    if (get_) from_ = get_();
  }
  void ApplyProgress(float eased, float) override {
    if (set_) set_(Lerp(from_, to_, eased));
  }

 private:
  // Exact at the ends, so a finished tween leaves precisely its end value.
  static T Lerp(const T& a, const T& b, float t) {
    if (t == 0.f) return a;
    if (t == 1.f) return b;
    if constexpr (std::is_same_v<T, Color>) {
      return Color::Lerp(a, b, t);
    } else {
      return a + (b - a) * t;
    }
  }

  Getter get_;
  Setter set_;
  T from_{};
  T to_{};
};

}  // namespace engine
