#pragma once
// Textures made for a key that a draw asked for two frames running (a steady size,
// turn or tint; one that changes every frame is drawn the slow way instead). Entries
// unused for more than `IdleFrames` frames are dropped; beyond a byte budget the least
// recently used go first, never one the current frame uses. The render caches of
// nine-slices and baked copies are this with their own keys.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

template <typename Key, typename Hash, std::uint64_t IdleFrames, std::size_t MaxBytes>
class SteadyTextureCache {
 public:
  static constexpr std::uint64_t kIdleFrames = IdleFrames;
  static constexpr std::size_t kMaxBytes = MaxBytes;

  // The texture made for `key`, or null when none is.
  const Texture* Find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.texture;
  }
  const Texture* Store(const Key& key, Texture texture) {
    Entry& e = entries_[key];
    bytes_ -= BytesOf(e.texture);
    e.texture = std::move(texture);
    e.lastUsed = frame_;
    bytes_ += BytesOf(e.texture);
    TrimToBudget();
    return Find(key);
  }
  // Whether `key` was also asked for in the previous frame. Records the ask.
  bool Steady(const Key& key) {
    auto [it, added] = asked_.try_emplace(key, frame_);
    const bool steady = !added && it->second + 1 >= frame_;
    it->second = frame_;
    return steady;
  }
  void NextFrame() {
    std::erase_if(asked_, [&](const auto& kv) { return kv.second + 1 < frame_; });
    std::erase_if(entries_, [&](const auto& kv) {
      if (kv.second.lastUsed + IdleFrames >= frame_) return false;
      bytes_ -= BytesOf(kv.second.texture);
      return true;
    });
    ++frame_;
  }
  void Clear() {
    entries_.clear();
    bytes_ = 0;
  }
  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    Texture texture;
    std::uint64_t lastUsed = 0;
  };
  static std::size_t BytesOf(const Texture& t) {
    return static_cast<std::size_t>(t.width()) * t.height() * 4;
  }
  void TrimToBudget() {
    while (bytes_ > MaxBytes) {
      auto oldest = entries_.end();
      for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
      }
      if (oldest == entries_.end() || oldest->second.lastUsed >= frame_) return;
      bytes_ -= BytesOf(oldest->second.texture);
      entries_.erase(oldest);
    }
  }

  std::unordered_map<Key, Entry, Hash> entries_;
  std::unordered_map<Key, std::uint64_t, Hash> asked_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
};

}  // namespace engine
