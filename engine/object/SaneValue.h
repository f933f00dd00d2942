#pragma once
// The numbers the transform and the physics accept: finite and within ±kMaxMagnitude.
// Anything else (NaN, infinities, 1e39 read from a file, a runaway drag) would trip
// Box2D's assertions or poison every pose it touches, so setters refuse it with a
// logged error naming the object and keep the value they had.
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace engine {

class Object;

class SaneValue {
 public:
  // World units, degrees, seconds, scales: far beyond any level, far below overflow.
  static constexpr float kMaxMagnitude = 1e6f;

  static bool Is(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxMagnitude; }
  template <glm::length_t N>
  static bool Is(const glm::vec<N, float>& v) {
    for (glm::length_t i = 0; i < N; ++i) {
      if (!Is(v[i])) return false;
    }
    return true;
  }
  static bool Is(const glm::quat& q) { return Is(glm::vec4(q.x, q.y, q.z, q.w)); }

  // True when `value` is sane; otherwise logs "<object path>: <what>: refusing ..." and
  // returns false.
  template <typename T>
  static bool Accept(const Object* owner, const char* what, const T& value) {
    if (Is(value)) return true;
    Refuse(owner, what);
    return false;
  }
  // "not a finite number within ±1000000", the reason the loader and the driver give.
  static std::string Reason();

 private:
  static void Refuse(const Object* owner, const char* what);
};

}  // namespace engine
