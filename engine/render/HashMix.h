#pragma once
// Folds one more hash into a seed (the boost recipe), for the render caches' keys.
#include <cstddef>

namespace engine {

inline void HashMix(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

}  // namespace engine
