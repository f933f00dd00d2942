#pragma once
// Rendered text lines of one Renderer, keyed by (font, text, pixel size, style) and
// drawn white, so one texture serves every colour (the colour comes from modulation).
// A line is made the first time it is asked for (nothing else can draw it); lines
// unused for kIdleFrames frames are dropped.
#include <SDL2/SDL.h>

#include <cstddef>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/SteadyTextureCache.h"
#include "engine/render/Texture.h"

namespace engine {

struct TextLineKey {
  std::string fontPath;
  std::string text;
  int pixelSize = 0;
  int style = 0;
  bool operator==(const TextLineKey& o) const = default;
};

struct TextLineKeyHash {
  std::size_t operator()(const TextLineKey& k) const;
};

class TextLineCache : public SteadyTextureCache<TextLineKey, TextLineKeyHash, 120> {
 public:
  TextLineCache(TextureBudget& budget, SDL_Renderer* renderer)
      : SteadyTextureCache(budget), renderer_(renderer) {}

  // White text texture; null for empty text or when the font cannot render it.
  const Texture* Get(Font& font, const std::string& text, int pixelSize, FontStyle style);
  // Lines are made with `renderer` from now on (the old one's device was lost).
  void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

 private:
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
