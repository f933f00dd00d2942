#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {
// A texture this much smaller than the need looks blurred: make the right one at once.
constexpr float kBlurLimit = 1.25f;

float ClampScale(const SpriteSource& source, float scale) {
  float maxSide = static_cast<float>(std::max(source.width(), source.height()));
  float cap = static_cast<float>(TextureCache::kMaxSide) / std::max(1.f, maxSide);
  return std::clamp(scale, 0.01f, cap);
}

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

const Texture* TextureCache::Get(const std::shared_ptr<SpriteSource>& source, float scale) {
  if (!source || !renderer_) return nullptr;
  Entry& entry = entries_[source->id()];
  entry.source = source;
  if (!source->isVector()) scale = 1.f;
  scale = ClampScale(*source, scale);
  const int width = std::max(1, static_cast<int>(std::lround(source->width() * scale)));

  Raster* nearest = nullptr;
  for (Raster& r : entry.rasters) {
    if (r.width == width) {
      r.lastUsed = frame_;
      return r.texture ? &r.texture : nullptr;
    }
    if (!nearest || std::abs(r.width - width) < std::abs(nearest->width - width)) nearest = &r;
  }
  const bool tooSmall =
      nearest && static_cast<float>(nearest->width) * kBlurLimit < static_cast<float>(width);
  const bool steady = entry.askedWidth == width && entry.askedFrame + 1 >= frame_;
  if (!nearest || tooSmall || steady || !source->isVector())
    return Make(entry, *source, scale, width);
  entry.askedWidth = width;
  entry.askedFrame = frame_;
  nearest->lastUsed = frame_;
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
  raster.lastUsed = frame_;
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
      p.lastUsed = frame_;
      return p.texture ? &p.texture : nullptr;
    }
  }
  for (Part& p : entry.parts) {
    if (p.texture && SameScale(p.scale, scale) && Holds(p.rect, part)) {
      p.lastUsed = frame_;
      part = p.rect;
      return &p.texture;
    }
  }
  // First sight at this scale: what else would draw it is the whole source rasterised.
  const bool firstSight = entry.rasters.empty() &&
                          std::none_of(entry.parts.begin(), entry.parts.end(),
                                       [&](const Part& p) { return SameScale(p.scale, scale); });
  const bool steady = SDL_RectEquals(&entry.askedPart, &part) && entry.askedFrame + 1 >= frame_;
  entry.askedPart = part;
  entry.askedFrame = frame_;
  if (!firstSight && !steady) return nullptr;
  DropUnseenViews(entry, true);
  SDL_Surface* pixels = source->RasterizePart(scale, part);
  Part made;
  made.texture = Texture(renderer_, pixels);
  if (pixels) SDL_FreeSurface(pixels);
  made.rect = part;
  made.width = width;
  made.scale = scale;
  made.lastUsed = frame_;
  entry.parts.push_back(std::move(made));
  return entry.parts.back().texture ? &entry.parts.back().texture : nullptr;
}

// A source's parts and turned views follow the view: once it has moved on to a new one,
// those the last frame did not draw are dropped before that is made, and so is a still
// turned view this frame passed over for a part (a sky of the start screen and the
// still view of a rolling camera were otherwise kept through a level's peak).
void TextureCache::DropUnseenViews(Entry& entry, bool makingPart) {
  std::erase_if(entry.parts, [&](const Part& p) { return p.lastUsed + 1 < frame_; });
  const std::uint64_t seenSince = makingPart ? frame_ : frame_ - 1;
  std::erase_if(entry.turned, [&](const Turned& t) { return t.lastUsed < seenSince; });
}

bool TextureCache::TurnedView::SameAs(const TurnedView& other) const {
  if (width != other.width || height != other.height) return false;
  for (int i = 0; i < 6; ++i) {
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
      t.lastUsed = frame_;
      return t.texture ? &t.texture : nullptr;
    }
  }
  // The first turned view of a source is made at once: what else would draw it is a
  // larger part, rasterised and turned.
  const bool firstSight = entry.turned.empty();
  const bool steady = entry.askedTurned.SameAs(view) && entry.askedFrame + 1 >= frame_;
  entry.askedTurned = view;
  entry.askedFrame = frame_;
  if (!firstSight && !steady) return nullptr;
  DropUnseenViews(entry, false);
  SDL_Surface* pixels = source->RasterizeTurned(view.map, view.width, view.height);
  Turned made;
  made.texture = Texture(renderer_, pixels);
  if (pixels) SDL_FreeSurface(pixels);
  made.view = view;
  made.lastUsed = frame_;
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

void TextureCache::NextFrame() {
  for (auto& [id, entry] : entries_) {
    std::erase_if(entry.rasters,
                  [&](const Raster& r) { return r.lastUsed + kIdleFrames < frame_; });
    std::erase_if(entry.parts, [&](const Part& p) { return p.lastUsed + kIdleFrames < frame_; });
    std::erase_if(entry.turned, [&](const Turned& t) { return t.lastUsed + kIdleFrames < frame_; });
  }
  TrimToBudget();
  ++frame_;
}

void TextureCache::TrimToBudget() {
  std::size_t total = bytes();
  while (total > kMaxBytes) {
    // The least recently used texture of any kind (whole, part, turned view) not drawn
    // in the last frame, and how to drop it.
    std::uint64_t oldest = 0;
    std::function<std::size_t()> drop;
    auto consider = [&](auto& list, std::size_t i) {
      const auto& item = list[i];
      if (item.lastUsed + 1 >= frame_ || (drop && item.lastUsed >= oldest)) return;
      oldest = item.lastUsed;
      drop = [&list, i] {
        const std::size_t freed = BytesOf(list[i].texture);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return freed;
      };
    };
    for (auto& [id, entry] : entries_) {
      for (std::size_t i = 0; i < entry.rasters.size(); ++i) consider(entry.rasters, i);
      for (std::size_t i = 0; i < entry.parts.size(); ++i) consider(entry.parts, i);
      for (std::size_t i = 0; i < entry.turned.size(); ++i) consider(entry.turned, i);
    }
    if (!drop) return;
    total -= drop();
  }
}

void TextureCache::DropExpired() {
  std::erase_if(entries_, [](const auto& kv) { return kv.second.source.expired(); });
}

}  // namespace engine
