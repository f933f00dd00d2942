#pragma once
// The sprite texture cache of a Renderer. Vector sources are rasterised at the size
// they are drawn, so a draw is a 1:1 copy (the software renderer's fast blit) instead
// of a scaled one. A source keeps a texture per drawn size while that size is in use,
// by the rule of its TextureBudget:
// - a source with no texture, or one drawn much larger than its largest texture, is
//   rasterised at once;
// - any other new size is rasterised only once it has been asked for two frames
//   running; until then the nearest texture is drawn scaled, so a sprite whose size
//   is being tweened is not rasterised every frame.
// Sizes unused for kIdleFrames are dropped; every texture (whole, parts and turned
// views alike) counts in the budget. Entries of sources that no longer exist are
// dropped.
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/IBudgetedCache.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureBudget.h"

namespace engine {

class TextureCache : public IBudgetedCache {
 public:
  TextureCache(TextureBudget& budget, SDL_Renderer* renderer);
  ~TextureCache() override;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  // Textures are made with `renderer` from now on (the old one's device was lost).
  void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

  // Texture for `source` for drawing at `scale` screen pixels per source pixel; null
  // when it cannot be made. Bitmaps ignore the scale.
  const Texture* Get(const std::shared_ptr<SpriteSource>& source, float scale);
  // Texture of `part` of a vector source (source pixels from the top-left) at `scale`:
  // a part made at that scale that holds it, `part` then set to the one returned.
  // Null when none does and this part is not worth making now: it is made when the
  // source has no texture at this scale yet, or once the same part has been asked for two frames
  // running (a part that moves every frame is better served by the whole source's
  // texture).
  const Texture* GetPart(const std::shared_ptr<SpriteSource>& source, float scale, SDL_Rect& part);
  // A vector source drawn through an affine map straight into a width x height image
  // (SpriteSource::RasterizeTurned): a turned backdrop covering the view. Made when
  // the source has no turned view yet, or once the same view has been asked for two
  // frames running; null otherwise (a turning view is drawn from a part instead).
  struct TurnedView {
    float map[6] = {1, 0, 0, 1, 0, 0};
    int width = 0, height = 0;
    bool SameAs(const TurnedView& other) const;
  };
  const Texture* GetTurned(const std::shared_ptr<SpriteSource>& source, const TurnedView& view);
  // Largest scale at which a texture of the source is cached (0 if none).
  float CachedScale(const SpriteSource& source) const;
  // Whether every texture made of the source is opaque (false when none is made yet).
  bool IsOpaque(const SpriteSource& source) const;
  std::size_t size() const { return entries_.size(); }

  std::size_t bytes() const override;
  void DropIdle() override;
  void UsedAgain(std::uint64_t before, std::uint64_t now) override;
  std::optional<std::uint64_t> OldestUseBefore(std::uint64_t frame) const override;
  std::size_t DropOldestBefore(std::uint64_t frame) override;
  void Clear() override { entries_.clear(); }

  // Largest side of a rasterised vector texture, in pixels.
  static constexpr int kMaxSide = 4096;
  // Frames a size may go unused before it is dropped.
  static constexpr std::uint64_t kIdleFrames = 90;

 private:
  struct Raster {
    Texture texture;
    int width = 0;  // the requested width in pixels (the key; the texture may differ by a pixel)
    float scale = 0.f;
    std::uint64_t lastUsed = 0;
  };
  struct Part {
    Texture texture;
    SDL_Rect rect{0, 0, 0, 0};
    int width = 0;
    float scale = 0.f;
    std::uint64_t lastUsed = 0;
  };
  struct Turned {
    Texture texture;
    TurnedView view;
    std::uint64_t lastUsed = 0;
  };
  struct Entry {
    std::weak_ptr<SpriteSource> source;
    std::vector<Raster> rasters;
    std::vector<Part> parts;
    std::vector<Turned> turned;
    TurnedView askedTurned;
    SDL_Rect askedPart{0, 0, 0, 0};
    int askedWidth = 0;  // a size asked for but not made yet, and when
    std::uint64_t askedFrame = 0;
  };
  // Where the least recently used texture used before a frame is: which list of
  // which entry, at which index.
  struct Oldest {
    std::uint64_t lastUsed = 0;
    std::uint64_t source = 0;
    int list = 0;  // 0 rasters, 1 parts, 2 turned views
    std::size_t index = 0;
  };
  const Texture* Make(Entry& entry, const SpriteSource& source, float scale, int width);
  std::optional<Oldest> FindOldestBefore(std::uint64_t frame) const;
  void DropUnseenViews(Entry& entry, bool makingPart);

  TextureBudget& budget_;
  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
