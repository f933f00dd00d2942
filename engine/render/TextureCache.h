#pragma once
// The one texture cache of a Renderer: a texture per sprite source. Vector sources
// are rasterised at the scale the screen needs and redone when the need grows by
// more than a quarter (window resized, camera zoomed in); they never shrink, so a
// zoom-out costs nothing. Entries of sources that no longer exist are dropped.
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/SpriteSource.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Texture for `source` good for drawing `scale` screen pixels per source pixel;
  // null when it cannot be made. Bitmaps ignore the scale.
  const Texture* Get(const std::shared_ptr<SpriteSource>& source, float scale);
  // Scale at which the cached texture of a source was made (0 if none).
  float CachedScale(const SpriteSource& source) const;
  void DropExpired();
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

  // Largest side of a rasterised vector texture, in pixels.
  static constexpr int kMaxSide = 4096;

 private:
  struct Entry {
    std::weak_ptr<SpriteSource> source;
    Texture texture;
    float scale = 0.f;
  };
  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
