#pragma once
// Nine-slice sprites composed once at the size they are drawn, so that drawing one
// is a single 1:1 copy instead of nine scaled ones. Keyed by source, part of the
// source, borders, pixel size and the part of it composed (all of it, or what the view
// shows of a sheet much larger than the view); a size that changes every frame is
// drawn in nine pieces instead; sizes unused for 90 frames are dropped.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/SteadyTextureCache.h"
#include "engine/render/UvRect.h"

namespace engine {

struct NineSliceKey {
  std::uint64_t source = 0;
  UvRect uv;
  glm::vec4 border{0.f};
  int width = 0, height = 0;  // pixels
  SDL_Rect part{0, 0, 0, 0};  // pixels of the whole from its top-left; empty: all of it
  bool operator==(const NineSliceKey& o) const;
};

struct NineSliceKeyHash {
  std::size_t operator()(const NineSliceKey& k) const;
};

// Counted in the renderer's TextureBudget with its other caches.
class NineSliceCache : public SteadyTextureCache<NineSliceKey, NineSliceKeyHash, 90> {
 public:
  using Key = NineSliceKey;
  using SteadyTextureCache::SteadyTextureCache;
};

}  // namespace engine
