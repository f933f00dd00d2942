#include "engine/render/TextLineCache.h"

#include <algorithm>

namespace engine {

const Texture* TextLineCache::Get(Font& font, const std::string& text, int pixelSize,
                                  FontStyle style) {
  if (text.empty() || !renderer_) return nullptr;
  Key key{font.path(), text, std::clamp(pixelSize, Font::kMinSize, Font::kMaxSize),
          static_cast<int>(style)};
  if (auto it = lines_.find(key); it != lines_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second.texture : nullptr;
  }
  Line line;
  line.lastUsed = frame_;
  if (TTF_Font* face = font.Face(pixelSize, style)) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (s) {
      line.texture = Texture(renderer_, s);
      SDL_FreeSurface(s);
    }
  }
  auto& slot = lines_[key] = std::move(line);
  return slot.texture ? &slot.texture : nullptr;
}

void TextLineCache::Prune() {
  std::erase_if(lines_,
                [this](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace engine
