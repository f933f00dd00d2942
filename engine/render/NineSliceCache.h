#pragma once
// Nine-slice sprites composed once at the size they are drawn, so that drawing one
// is a single 1:1 copy instead of nine scaled ones. Keyed by source, part of the
// source, borders and pixel size; sizes unused for a while are dropped.
#include <cstdint>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"
#include "engine/render/UvRect.h"

namespace engine {

class NineSliceCache {
 public:
  struct Key {
    std::uint64_t source = 0;
    UvRect uv;
    glm::vec4 border{0.f};
    int width = 0, height = 0;  // pixels
    bool operator==(const Key& o) const;
  };

  // The composed texture for `key`, or null when it has not been made.
  const Texture* Find(const Key& key);
  const Texture* Store(const Key& key, Texture texture);
  // Whether `key` was also asked for in the previous frame (a steady size worth
  // composing; a size that changes every frame is drawn in nine pieces instead).
  // Records the ask.
  bool Steady(const Key& key);
  void NextFrame();
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }

  static constexpr std::uint64_t kIdleFrames = 90;

 private:
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Texture texture;
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::unordered_map<Key, std::uint64_t, KeyHash> asked_;
  std::uint64_t frame_ = 1;
};

}  // namespace engine
