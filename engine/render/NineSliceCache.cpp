/*
 * Compares and hashes the keys under which composed nine-slice textures are stored; both cover the
 * same fields, exact floats included.
 */
#include "engine/render/NineSliceCache.h"

#include <functional>

#include "engine/render/HashMix.h"

namespace engine {

bool NineSliceKey::operator==(const NineSliceKey& o) const {
  return source == o.source && uv.u0 == o.uv.u0 && uv.v0 == o.uv.v0 && uv.u1 == o.uv.u1 &&
         uv.v1 == o.uv.v1 && border == o.border && width == o.width && height == o.height &&
         SDL_RectEquals(&part, &o.part);
}

std::size_t NineSliceKeyHash::operator()(const NineSliceKey& k) const {
  std::size_t seed = std::hash<std::uint64_t>{}(k.source);
  // A field added to the key must join both equality and hash: equal keys with different hashes
  // would never find their texture.
  for (float f :
       {k.uv.u0, k.uv.v0, k.uv.u1, k.uv.v1, k.border.x, k.border.y, k.border.z, k.border.w}) {
    HashMix(seed, std::hash<float>{}(f));
  }
  HashMix(seed, std::hash<int>{}(k.width));
  HashMix(seed, std::hash<int>{}(k.height));
  for (int v : {k.part.x, k.part.y, k.part.w, k.part.h}) HashMix(seed, std::hash<int>{}(v));
  return seed;
}

}  // namespace engine
