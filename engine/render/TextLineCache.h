#pragma once
// Rendered text lines of one Renderer, keyed by (text, pixel size, style) and drawn
// white, so one texture serves every colour (the colour comes from modulation).
// Lines unused for kKeepFrames frames are dropped at the next Prune.
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

class TextLineCache {
 public:
  static constexpr std::uint64_t kKeepFrames = 120;

  explicit TextLineCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // White text texture; null for empty text or when the font cannot render it.
  const Texture* Get(Font& font, const std::string& text, int pixelSize, FontStyle style);
  void NextFrame() { ++frame_; }
  void Prune();
  void Clear() { lines_.clear(); }
  std::size_t size() const { return lines_.size(); }

 private:
  struct Line {
    Texture texture;
    std::uint64_t lastUsed = 0;
  };
  using Key = std::tuple<std::string, std::string, int, int>;  // font path, text, size, style
  SDL_Renderer* renderer_ = nullptr;
  std::map<Key, Line> lines_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
