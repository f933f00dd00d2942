#include "engine/render/NineSliceCache.h"

#include <functional>

namespace engine {
namespace {
void Mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2); }
}  // namespace

bool NineSliceCache::Key::operator==(const Key& o) const {
  return source == o.source && uv.u0 == o.uv.u0 && uv.v0 == o.uv.v0 && uv.u1 == o.uv.u1 && uv.v1 == o.uv.v1 &&
         border == o.border && width == o.width && height == o.height;
}

std::size_t NineSliceCache::KeyHash::operator()(const Key& k) const {
  std::size_t seed = std::hash<std::uint64_t>{}(k.source);
  for (float f : {k.uv.u0, k.uv.v0, k.uv.u1, k.uv.v1, k.border.x, k.border.y, k.border.z, k.border.w}) {
    Mix(seed, std::hash<float>{}(f));
  }
  Mix(seed, std::hash<int>{}(k.width));
  Mix(seed, std::hash<int>{}(k.height));
  return seed;
}

const Texture* NineSliceCache::Find(const Key& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return &it->second.texture;
}

const Texture* NineSliceCache::Store(const Key& key, Texture texture) {
  Entry& e = entries_[key];
  e.texture = std::move(texture);
  e.lastUsed = frame_;
  return &e.texture;
}

bool NineSliceCache::Steady(const Key& key) {
  auto [it, added] = asked_.try_emplace(key, frame_);
  bool steady = !added && it->second + 1 >= frame_;
  it->second = frame_;
  return steady;
}

void NineSliceCache::NextFrame() {
  std::erase_if(asked_, [&](const auto& kv) { return kv.second + 1 < frame_; });
  std::erase_if(entries_, [&](const auto& kv) { return kv.second.lastUsed + kIdleFrames < frame_; });
  ++frame_;
}

}  // namespace engine
