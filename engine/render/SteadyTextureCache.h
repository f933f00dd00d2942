#pragma once
// Textures made for a key, kept by the rule of the TextureBudget it registers with:
// a draw that has another way to draw asks Steady first and makes the texture only
// once the key was also asked for in the previous frame (a steady size, turn or tint;
// one that changes every frame is drawn the slow way instead). Entries unused for
// more than `IdleFrames` frames are dropped. The render caches of nine-slices, baked
// copies, fills and text lines are this with their own keys.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/render/IBudgetedCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureBudget.h"

namespace engine {

template <typename Key, typename Hash, std::uint64_t IdleFrames>
class SteadyTextureCache : public IBudgetedCache {
 public:
  static constexpr std::uint64_t kIdleFrames = IdleFrames;

  explicit SteadyTextureCache(TextureBudget& budget) : budget_(budget) { budget_.Register(*this); }
  ~SteadyTextureCache() override { budget_.Unregister(*this); }
  SteadyTextureCache(const SteadyTextureCache&) = delete;
  SteadyTextureCache& operator=(const SteadyTextureCache&) = delete;

  // The texture made for `key`, or null when none is.
  const Texture* Find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = budget_.frame();
    return &it->second.texture;
  }
  const Texture* Store(const Key& key, Texture texture) {
    Entry& e = entries_[key];
    bytes_ -= BytesOf(e.texture);
    e.texture = std::move(texture);
    e.lastUsed = budget_.frame();
    bytes_ += BytesOf(e.texture);
    return &e.texture;
  }
  // Whether `key` was also asked for in the previous frame. Records the ask.
  bool Steady(const Key& key) {
    auto [it, added] = asked_.try_emplace(key, budget_.frame());
    const bool steady = !added && budget_.AskedRunning(it->second);
    it->second = budget_.frame();
    return steady;
  }
  std::size_t size() const { return entries_.size(); }

  std::size_t bytes() const override { return bytes_; }
  void DropIdle() override {
    std::erase_if(asked_, [&](const auto& kv) { return !budget_.AskedRunning(kv.second); });
    std::erase_if(entries_, [&](const auto& kv) {
      if (!budget_.Idle(kv.second.lastUsed, IdleFrames)) return false;
      bytes_ -= BytesOf(kv.second.texture);
      return true;
    });
  }
  void UsedAgain(std::uint64_t before, std::uint64_t now) override {
    for (auto& [key, frame] : asked_) {
      if (frame == before) frame = now;
    }
    for (auto& [key, entry] : entries_) {
      if (entry.lastUsed == before) entry.lastUsed = now;
    }
  }
  std::optional<std::uint64_t> OldestUseBefore(std::uint64_t frame) const override {
    auto it = OldestBefore(frame);
    if (it == entries_.end()) return std::nullopt;
    return it->second.lastUsed;
  }
  std::size_t DropOldestBefore(std::uint64_t frame) override {
    auto it = OldestBefore(frame);
    if (it == entries_.end()) return 0;
    const std::size_t freed = BytesOf(it->second.texture);
    bytes_ -= freed;
    entries_.erase(it);
    return freed;
  }
  void Clear() override {
    entries_.clear();
    bytes_ = 0;
  }

 private:
  struct Entry {
    Texture texture;
    std::uint64_t lastUsed = 0;
  };
  using Entries = std::unordered_map<Key, Entry, Hash>;
  static std::size_t BytesOf(const Texture& t) {
    return static_cast<std::size_t>(t.width()) * t.height() * 4;
  }
  typename Entries::const_iterator OldestBefore(std::uint64_t frame) const {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.lastUsed < frame &&
          (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed)) {
        oldest = it;
      }
    }
    return oldest;
  }

  TextureBudget& budget_;
  Entries entries_;
  std::unordered_map<Key, std::uint64_t, Hash> asked_;
  std::size_t bytes_ = 0;
};

}  // namespace engine
