#include "engine/time/Random.h"

namespace engine {

Random& Random::Global() {
  static Random instance;
  return instance;
}

void Random::Seed(std::uint32_t seed) { engine_.seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Rejection keeps every value equally likely: words above the last whole multiple
  // of the span would favour the low values.
  const std::uint64_t words = std::uint64_t{1} << 32;
  const std::uint64_t limit = words - words % span;
  std::uint64_t word = NextWord();
  while (word >= limit) word = NextWord();
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(word % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.
  constexpr float kScale = 1.f / 16777215.f;
  const float v = static_cast<float>(NextWord() >> 8) * kScale;
  return v > 1.f ? 1.f : v;
}

}  // namespace engine
