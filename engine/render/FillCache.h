#pragma once
// Textures of one flat colour for large translucent fills (a screen dim, an ad's
// backdrop), keyed by colour and pixel size. Several stay made at once, so screens
// that dim with different colours in one frame do not remake each other's; a fill
// whose colour changes every frame (a fade) is drawn as a plain blended fill instead.
#include <cstddef>
#include <cstdint>

#include "engine/render/SteadyTextureCache.h"

namespace engine {

struct FillKey {
  std::uint32_t rgba = 0;
  int width = 0, height = 0;  // pixels
  bool operator==(const FillKey& o) const = default;
};

struct FillKeyHash {
  std::size_t operator()(const FillKey& k) const;
};

class FillCache : public SteadyTextureCache<FillKey, FillKeyHash, 30> {
 public:
  using Key = FillKey;
  using SteadyTextureCache::SteadyTextureCache;
};

}  // namespace engine
