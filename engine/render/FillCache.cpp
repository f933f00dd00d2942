/*
 * Hashes a fill's colour and pixel size, the same fields its equality compares.
 */
#include "engine/render/FillCache.h"

#include "engine/render/HashMix.h"

namespace engine {

std::size_t FillKeyHash::operator()(const FillKey& k) const {
  std::size_t seed = k.rgba;
  HashMix(seed, static_cast<std::size_t>(k.width));
  HashMix(seed, static_cast<std::size_t>(k.height));
  return seed;
}

}  // namespace engine
