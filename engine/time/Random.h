#pragma once
// The game's one seedable random source. Every draw goes through it so that a run
// with the same seed (`--seed`) repeats exactly. The mapping from the generator's
// 32-bit words to ranges is our own, so results do not depend on the standard
// library's distributions.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = kDefaultSeed) { Seed(seed); }

  // The instance the whole game shares.
  static Random& Global();

  void Seed(std::uint32_t seed);
  // Integer in [min, max): max is excluded; returns min when max <= min.
  int Range(int min, int max);
  // Float in [min, max], both ends included.
  float Range(float min, float max);
  // Float in [0, 1], both ends included.
  float Value();

  static constexpr std::uint32_t kDefaultSeed = 5489u;

 private:
  std::uint32_t NextWord() { return static_cast<std::uint32_t>(engine_()); }
  std::mt19937 engine_;
};

}  // namespace engine
