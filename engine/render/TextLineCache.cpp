/*
 * Hands out one texture per text line through the base cache's Find and Store, making a missing
 * line at once without asking Steady.
 */
#include "engine/render/TextLineCache.h"

#include <algorithm>
#include <functional>

#include "engine/render/HashMix.h"

namespace engine {

std::size_t TextLineKeyHash::operator()(const TextLineKey& k) const {
  std::size_t seed = std::hash<std::string>{}(k.fontPath);
  HashMix(seed, std::hash<std::string>{}(k.text));
  HashMix(seed, std::hash<int>{}(k.pixelSize));
  HashMix(seed, std::hash<int>{}(k.style));
  return seed;
}

const Texture* TextLineCache::Get(Font& font, const std::string& text, int pixelSize,
                                  FontStyle style) {
  if (text.empty() || !renderer_) return nullptr;
  // Clamped so that sizes beyond the font's limits share the entry of the nearest allowed size.
  TextLineKey key{font.path(), text, std::clamp(pixelSize, Font::kMinSize, Font::kMaxSize),
                  static_cast<int>(style)};
  const Texture* line = Find(key);
  if (!line) {
    // A line the font cannot render is kept empty, so it is not tried again every frame.
    Texture made;
    if (TTF_Font* face = font.Face(pixelSize, style)) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
      if (s) {
        made = Texture(renderer_, s);
        SDL_FreeSurface(s);
      }
    }
    line = Store(key, std::move(made));
  }
  // The entry for a failed line is found but holds no texture, so callers get null for it, just as
  // they do for empty text.
  return *line ? line : nullptr;
}

}  // namespace engine
