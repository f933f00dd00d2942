/*
 * Compares and hashes the cache keys of baked texture copies; a field added to the key must go
 * into the equality test, or copies that differ only in it would be taken for one another.
 */
#include "engine/render/BakedCopyCache.h"

#include <functional>

#include "engine/render/HashMix.h"

namespace engine {

bool BakedCopyKey::operator==(const BakedCopyKey& o) const {
  return texture == o.texture && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w &&
         src.h == o.src.h && width == o.width && height == o.height &&
         centiDegrees == o.centiDegrees && flip == o.flip && tint == o.tint;
}

std::size_t BakedCopyKeyHash::operator()(const BakedCopyKey& k) const {
  std::size_t seed = std::hash<std::uint64_t>{}(k.texture);
  for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.width, k.height, k.centiDegrees, k.flip}) {
    HashMix(seed, std::hash<int>{}(v));
  }
  HashMix(seed, std::hash<Uint32>{}(k.tint));
  return seed;
}

}  // namespace engine
