/*
 * Keeps, per source id, textures of three kinds: whole rasters, parts and turned views. Each
 * getter first looks for a texture that fits and stamps it with the budget's frame; failing that,
 * it either makes one now or notes the request, so that the same request in the next frame counts
 * as steady. Those stamps are what the budget's calls later read to drop idle or oldest textures.
 * Returned pointers point into an entry's vectors, so they hold only until that list next changes.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A texture this much smaller than the need looks blurred: make the right one at once.
constexpr float kBlurLimit = 1.25f;

// Caps the longer side at kMaxSide: a source 8192 pixels wide and no taller, asked for at scale 1,
// gets 0.5.
float ClampScale(const SpriteSource& source, float scale) {
  float maxSide = static_cast<float>(std::max(source.width(), source.height()));
  float cap = static_cast<float>(TextureCache::kMaxSide) / std::max(1.f, maxSide);
  return std::clamp(scale, 0.01f, cap);
}

// Four bytes a pixel, as kFormat has; a texture that could not be made has size 0 and counts
// nothing.
std::size_t BytesOf(const Texture& t) {
  return static_cast<std::size_t>(t.width()) * t.height() * 4;
}

// Scales this close draw a texture at its own size within a pixel in 4096.
bool SameScale(float a, float b) { return std::abs(a - b) <= 2.5e-4f * std::max(a, b); }
bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
}  // namespace

TextureCache::TextureCache(TextureBudget& budget, SDL_Renderer* renderer)
    : budget_(budget), renderer_(renderer) {
  // The budget keeps a pointer to this cache and must outlive it, as the destructor unregisters
  // there.
  budget_.Register(*this);
}

TextureCache::~TextureCache() { budget_.Unregister(*this); }

const Texture* TextureCache::Get(const std::shared_ptr<SpriteSource>& source, float scale) {
  if (!source || !renderer_) return nullptr;
  Entry& entry = entries_[source->id()];
  entry.source = source;
  if (!source->isVector()) scale = 1.f;
  scale = ClampScale(*source, scale);
  // Rasters are matched by whole pixel width, not by scale: a source 100 wide at 0.498 and at
  // 0.502 needs 50 both times and shares one texture.
  const int width = std::max(1, static_cast<int>(std::lround(source->width() * scale)));

  Raster* nearest = nullptr;
  for (Raster& r : entry.rasters) {
    if (r.width == width) {
      // A raster whose texture could not be made matches too and yields null, so the failure is
      // not retried every frame.
      r.lastUsed = budget_.frame();
      return r.texture ? &r.texture : nullptr;
    }
    if (!nearest || std::abs(r.width - width) < std::abs(nearest->width - width)) nearest = &r;
  }
  // With the nearest 100 wide, a need of 125 is still drawn scaled up but 126 is made at once; a
  // nearest one that is too large never forces this.
  const bool tooSmall =
      nearest && static_cast<float>(nearest->width) * kBlurLimit < static_cast<float>(width);
  const bool steady = entry.askedWidth == width && budget_.AskedRunning(entry.askedFrame);
  if (!nearest || tooSmall || steady || !source->isVector())
    return Make(entry, *source, scale, width);
  entry.askedWidth = width;
  entry.askedFrame = budget_.frame();
  nearest->lastUsed = budget_.frame();
  return nearest->texture ? &nearest->texture : nullptr;
}

const Texture* TextureCache::Make(Entry& entry, const SpriteSource& source, float scale,
                                  int width) {
  if (!source.isVector()) {
    entry.rasters.clear();  // one texture at its own size
  }
  SDL_Surface* pixels = source.Rasterize(scale);
  Raster raster;
  raster.texture = Texture(renderer_, pixels);
  if (pixels) SDL_FreeSurface(pixels);
  raster.width = width;
  raster.scale = scale;
  raster.lastUsed = budget_.frame();
  // Widths are at least 1, so 0 matches no later request.
  entry.askedWidth = 0;
  entry.rasters.push_back(std::move(raster));
  Raster& made = entry.rasters.back();
  return made.texture ? &made.texture : nullptr;
}

const Texture* TextureCache::GetPart(const std::shared_ptr<SpriteSource>& source, float scale,
                                     SDL_Rect& part) {
  if (!source || !renderer_ || !source->isVector()) return nullptr;
  Entry& entry = entries_[source->id()];
  entry.source = source;
  scale = ClampScale(*source, scale);
  const int width = std::max(1, static_cast<int>(std::lround(part.w * scale)));
  for (Part& p : entry.parts) {
    if (p.width == width && SDL_RectEquals(&p.rect, &part)) {
      p.lastUsed = budget_.frame();
      return p.texture ? &p.texture : nullptr;
    }
  }
  // Any part at nearly the same scale that contains the wanted one will do. `part` becomes the
  // larger rectangle, and the caller must place the texture by that.
  for (Part& p : entry.parts) {
    if (p.texture && SameScale(p.scale, scale) && Holds(p.rect, part)) {
      p.lastUsed = budget_.frame();
      part = p.rect;
      return &p.texture;
    }
  }
  // First sight at this scale: what else would draw it is the whole source rasterised.
  const bool firstSight = entry.rasters.empty() &&
                          std::none_of(entry.parts.begin(), entry.parts.end(),
                                       [&](const Part& p) { return SameScale(p.scale, scale); });
  // Compared before the next lines store the new request, which would otherwise always match
  // itself.
  const bool steady =
      SDL_RectEquals(&entry.askedPart, &part) && budget_.AskedRunning(entry.askedFrame);
  entry.askedPart = part;
  entry.askedFrame = budget_.frame();
  if (!firstSight && !steady) return nullptr;
  DropUnseenViews(entry, true);
  SDL_Surface* pixels = source->RasterizePart(scale, part);
  Part made;
  made.texture = Texture(renderer_, pixels);
  if (pixels) SDL_FreeSurface(pixels);
  made.rect = part;
  made.width = width;
  made.scale = scale;
  made.lastUsed = budget_.frame();
  entry.parts.push_back(std::move(made));
  return entry.parts.back().texture ? &entry.parts.back().texture : nullptr;
}

// A source's parts and turned views follow the view: once it has moved on to a new one,
// those the last frame did not draw are dropped before that is made, and so is a still
// turned view this frame passed over for a part (a sky of the start screen and the
// still view of a rolling camera were otherwise kept through a level's peak).
void TextureCache::DropUnseenViews(Entry& entry, bool makingPart) {
  const std::uint64_t frame = budget_.frame();
  // In frame 10 a part last used in 9 stays and one from 8 goes. Turned views from 9 stay too when
  // a turned view is being made, but go when a part is.
  std::erase_if(entry.parts, [&](const Part& p) { return p.lastUsed + 1 < frame; });
  const std::uint64_t seenSince = makingPart ? frame : frame - 1;
  std::erase_if(entry.turned, [&](const Turned& t) { return t.lastUsed < seenSince; });
}

bool TextureCache::TurnedView::SameAs(const TurnedView& other) const {
  if (width != other.width || height != other.height) return false;
  for (int i = 0; i < 6; ++i) {
    // The first four terms multiply pixel coordinates, so they need the tighter limit: an error of
    // 1e-5 over 1000 pixels already shifts a point by 0.01.
    const float slack = i < 4 ? 1e-5f : 0.01f;  // a hundredth of a pixel of shift
    if (std::abs(map[i] - other.map[i]) > slack) return false;
  }
  return true;
}

const Texture* TextureCache::GetTurned(const std::shared_ptr<SpriteSource>& source,
                                       const TurnedView& view) {
  if (!source || !renderer_ || !source->isVector() || view.width <= 0 || view.height <= 0)
    return nullptr;
  Entry& entry = entries_[source->id()];
  entry.source = source;
  for (Turned& t : entry.turned) {
    if (t.view.SameAs(view)) {
      t.lastUsed = budget_.frame();
      return t.texture ? &t.texture : nullptr;
    }
  }
  // The first turned view of a source is made at once: what else would draw it is a
  // larger part, rasterised and turned.
  const bool firstSight = entry.turned.empty();
  const bool steady = entry.askedTurned.SameAs(view) && budget_.AskedRunning(entry.askedFrame);
  entry.askedTurned = view;
  entry.askedFrame = budget_.frame();
  // Null tells the caller to draw another way this frame; the request stored above lets an
  // unchanged view be made in the next.
  if (!firstSight && !steady) return nullptr;
  DropUnseenViews(entry, false);
  SDL_Surface* pixels = source->RasterizeTurned(view.map, view.width, view.height);
  Turned made;
  made.texture = Texture(renderer_, pixels);
  if (pixels) SDL_FreeSurface(pixels);
  made.view = view;
  made.lastUsed = budget_.frame();
  entry.turned.push_back(std::move(made));
  return entry.turned.back().texture ? &entry.turned.back().texture : nullptr;
}

float TextureCache::CachedScale(const SpriteSource& source) const {
  auto it = entries_.find(source.id());
  if (it == entries_.end()) return 0.f;
  float best = 0.f;
  for (const Raster& r : it->second.rasters) best = std::max(best, r.scale);
  return best;
}

bool TextureCache::IsOpaque(const SpriteSource& source) const {
  auto it = entries_.find(source.id());
  if (it == entries_.end()) return false;
  const Entry& e = it->second;
  // Needed because all_of is true for empty lists. A texture that could not be made reports not
  // opaque and turns the whole answer false.
  if (e.rasters.empty() && e.parts.empty() && e.turned.empty()) return false;
  return std::all_of(e.rasters.begin(), e.rasters.end(),
                     [](const Raster& r) { return r.texture.opaque(); }) &&
         std::all_of(e.parts.begin(), e.parts.end(),
                     [](const Part& p) { return p.texture.opaque(); }) &&
         std::all_of(e.turned.begin(), e.turned.end(),
                     [](const Turned& t) { return t.texture.opaque(); });
}

std::size_t TextureCache::bytes() const {
  std::size_t total = 0;
  for (const auto& [id, entry] : entries_) {
    for (const Raster& r : entry.rasters) total += BytesOf(r.texture);
    for (const Part& p : entry.parts) total += BytesOf(p.texture);
    for (const Turned& t : entry.turned) total += BytesOf(t.texture);
  }
  return total;
}

void TextureCache::DropIdle() {
  // Entries whose source is gone go whole, however recently drawn. Entries of living sources stay
  // even with all lists empty, which keeps their pending request.
  std::erase_if(entries_, [](const auto& kv) { return kv.second.source.expired(); });
  // A texture last used in frame 10 survives the check in frame 100 and is dropped in frame 101.
  auto idle = [&](const auto& item) { return budget_.Idle(item.lastUsed, kIdleFrames); };
  for (auto& [id, entry] : entries_) {
    std::erase_if(entry.rasters, idle);
    std::erase_if(entry.parts, idle);
    std::erase_if(entry.turned, idle);
  }
}

void TextureCache::UsedAgain(std::uint64_t before, std::uint64_t now) {
  // Only stamps equal to `before` move, so textures that frame did not use go on ageing.
  auto again = [&](std::uint64_t& frame) {
    if (frame == before) frame = now;
  };
  for (auto& [id, entry] : entries_) {
    again(entry.askedFrame);
    for (Raster& r : entry.rasters) again(r.lastUsed);
    for (Part& p : entry.parts) again(p.lastUsed);
    for (Turned& t : entry.turned) again(t.lastUsed);
  }
}

std::optional<TextureCache::Oldest> TextureCache::FindOldestBefore(std::uint64_t frame) const {
  std::optional<Oldest> oldest;
  auto consider = [&](const auto& list, int which, std::uint64_t source) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::uint64_t used = list[i].lastUsed;
      if (used < frame && (!oldest || used < oldest->lastUsed))
        oldest = Oldest{used, source, which, i};
    }
  };
  for (const auto& [id, entry] : entries_) {
    consider(entry.rasters, 0, id);
    consider(entry.parts, 1, id);
    consider(entry.turned, 2, id);
  }
  return oldest;
}

std::optional<std::uint64_t> TextureCache::OldestUseBefore(std::uint64_t frame) const {
  const std::optional<Oldest> oldest = FindOldestBefore(frame);
  if (!oldest) return std::nullopt;
  return oldest->lastUsed;
}

std::size_t TextureCache::DropOldestBefore(std::uint64_t frame) {
  const std::optional<Oldest> oldest = FindOldestBefore(frame);
  if (!oldest) return 0;
  Entry& entry = entries_.at(oldest->source);
  auto drop = [&](auto& list) {
    // The size is read before the erase destroys the texture. It is 0 for a texture that could not
    // be made, but the item still goes, so the budget's loop moves on.
    const std::size_t freed = BytesOf(list[oldest->index].texture);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(oldest->index));
    return freed;
  };
  if (oldest->list == 0) return drop(entry.rasters);
  if (oldest->list == 1) return drop(entry.parts);
  return drop(entry.turned);
}

}  // namespace engine
