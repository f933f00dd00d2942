#pragma once
// Copies of part of a texture with a flip, a turn or a tint already applied. SDL's
// software renderer flips, turns and tints on every draw, several times slower than a
// plain copy; a draw that asks for the same baked copy two frames running (a still
// sprite under an upside-down or rolled camera, a tinted sheet) gets one and is then a
// plain copy. Keyed by the texture's serial, so a texture made later at the same
// address never finds an old copy. Copies unused for a while are dropped, the least
// recently used first once they pass kMaxBytes.
#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class BakedCopyCache {
 public:
  struct Key {
    std::uint64_t texture = 0;  // Texture::SerialOf
    SDL_Rect src{0, 0, 0, 0};
    int width = 0, height = 0;  // drawn size before the turn, pixels
    int centiDegrees = 0;       // clockwise on screen
    int flip = SDL_FLIP_NONE;
    Uint32 tint = 0xffffffff;  // RGBA bytes
    bool operator==(const Key& o) const;
  };

  // The baked copy for `key`, or null when it has not been made.
  const Texture* Find(const Key& key);
  const Texture* Store(const Key& key, Texture texture);
  // Whether `key` was also asked for in the previous frame. Records the ask.
  bool Steady(const Key& key);
  void NextFrame();
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }

  static constexpr std::uint64_t kIdleFrames = 30;
  static constexpr std::size_t kMaxBytes = 48u << 20;

 private:
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Texture texture;
    std::uint64_t lastUsed = 0;
  };
  static std::size_t BytesOf(const Texture& t) { return static_cast<std::size_t>(t.width()) * t.height() * 4; }
  void TrimToBudget();

  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::unordered_map<Key, std::uint64_t, KeyHash> asked_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
};

}  // namespace engine
