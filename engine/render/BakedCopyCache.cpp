#include "engine/render/BakedCopyCache.h"

#include <functional>

namespace engine {
namespace {
void Mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2); }
}  // namespace

bool BakedCopyCache::Key::operator==(const Key& o) const {
  return texture == o.texture && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w && src.h == o.src.h &&
         width == o.width && height == o.height && centiDegrees == o.centiDegrees && flip == o.flip && tint == o.tint;
}

std::size_t BakedCopyCache::KeyHash::operator()(const Key& k) const {
  std::size_t seed = std::hash<std::uint64_t>{}(k.texture);
  for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.width, k.height, k.centiDegrees, k.flip}) {
    Mix(seed, std::hash<int>{}(v));
  }
  Mix(seed, std::hash<Uint32>{}(k.tint));
  return seed;
}

const Texture* BakedCopyCache::Find(const Key& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return &it->second.texture;
}

const Texture* BakedCopyCache::Store(const Key& key, Texture texture) {
  Entry& e = entries_[key];
  bytes_ -= BytesOf(e.texture);
  e.texture = std::move(texture);
  e.lastUsed = frame_;
  bytes_ += BytesOf(e.texture);
  TrimToBudget();
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second.texture;
}

bool BakedCopyCache::Steady(const Key& key) {
  auto [it, added] = asked_.try_emplace(key, frame_);
  const bool steady = !added && it->second + 1 >= frame_;
  it->second = frame_;
  return steady;
}

// Least recently used first; what the current frame uses stays even over budget.
void BakedCopyCache::TrimToBudget() {
  while (bytes_ > kMaxBytes) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    if (oldest == entries_.end() || oldest->second.lastUsed >= frame_) return;
    bytes_ -= BytesOf(oldest->second.texture);
    entries_.erase(oldest);
  }
}

void BakedCopyCache::NextFrame() {
  std::erase_if(asked_, [&](const auto& kv) { return kv.second + 1 < frame_; });
  std::erase_if(entries_, [&](const auto& kv) {
    if (kv.second.lastUsed + kIdleFrames >= frame_) return false;
    bytes_ -= BytesOf(kv.second.texture);
    return true;
  });
  ++frame_;
}

}  // namespace engine
