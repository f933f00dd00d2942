#pragma once
// Copies of part of a texture with a flip, a turn or a tint already applied. SDL's
// software renderer flips, turns and tints on every draw, several times slower than a
// plain copy; a draw that asks for the same baked copy two frames running (a still
// sprite under an upside-down or rolled camera, a tinted sheet) gets one and is then a
// plain copy. Keyed by the texture's serial, so a texture made later at the same
// address never finds an old copy. Idle after 30 frames.
#include <SDL2/SDL.h>

#include <cstdint>

#include "engine/render/SteadyTextureCache.h"

namespace engine {

struct BakedCopyKey {
  std::uint64_t texture = 0;  // Texture::SerialOf
  SDL_Rect src{0, 0, 0, 0};
  int width = 0, height = 0;  // drawn size before the turn, pixels
  int centiDegrees = 0;       // clockwise on screen
  int flip = SDL_FLIP_NONE;
  Uint32 tint = 0xffffffff;  // RGBA bytes
  bool operator==(const BakedCopyKey& o) const;
};

struct BakedCopyKeyHash {
  std::size_t operator()(const BakedCopyKey& k) const;
};

class BakedCopyCache : public SteadyTextureCache<BakedCopyKey, BakedCopyKeyHash, 30> {
 public:
  using Key = BakedCopyKey;
  using SteadyTextureCache::SteadyTextureCache;
};

}  // namespace engine
