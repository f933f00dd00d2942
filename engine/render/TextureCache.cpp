#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Rasterise a little above the need so small zooms do not redo the texture.
constexpr float kHeadroom = 1.25f;

float VectorScaleFor(const SpriteSource& source, float needed) {
  float maxSide = static_cast<float>(std::max(source.width(), source.height()));
  float cap = static_cast<float>(TextureCache::kMaxSide) / std::max(1.f, maxSide);
  return std::clamp(needed * kHeadroom, 0.05f, cap);
}
}  // namespace

const Texture* TextureCache::Get(const std::shared_ptr<SpriteSource>& source, float scale) {
  if (!source || !renderer_) return nullptr;
  auto it = entries_.find(source->id());
  bool vector = source->isVector();
  if (it != entries_.end()) {
    bool goodEnough = !vector || scale <= it->second.scale * kHeadroom || !it->second.texture;
    float cap = VectorScaleFor(*source, 1e9f);
    if (goodEnough || it->second.scale >= cap) return it->second.texture ? &it->second.texture : nullptr;
  }
  float made = vector ? VectorScaleFor(*source, scale) : 1.f;
  SDL_Surface* pixels = source->Rasterize(made);
  Entry entry;
  entry.source = source;
  entry.texture = Texture(renderer_, pixels);
  entry.scale = made;
  if (pixels) SDL_FreeSurface(pixels);
  auto& slot = entries_[source->id()];
  slot = std::move(entry);
  return slot.texture ? &slot.texture : nullptr;
}

float TextureCache::CachedScale(const SpriteSource& source) const {
  auto it = entries_.find(source.id());
  return it == entries_.end() ? 0.f : it->second.scale;
}

void TextureCache::DropExpired() {
  std::erase_if(entries_, [](const auto& kv) { return kv.second.source.expired(); });
}

}  // namespace engine
