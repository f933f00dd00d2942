#pragma once
// A TrueType/TTC font file opened with SDL2_ttf at any pixel size (one TTF_Font
// per size, opened on first use). Sizes are pixel heights of the em (SDL_ttf point
// sizes at 72 dpi). Bold and italic are synthesised by SDL_ttf when the face has none.
// Works without a window or renderer.
#include <SDL2/SDL_ttf.h>

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/TextEnums.h"

namespace engine {

class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 1000;

  explicit Font(std::string path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The process-wide default font (kDefaultPath unless SetDefaultPath changed it).
  static std::shared_ptr<Font> Default();
  static void SetDefaultPath(const std::string& path);

  const std::string& path() const { return path_; }
  // False when the file could not be opened (logged once); measurements are then 0.
  bool valid();

  // Opened face at `pixelSize` (clamped to kMinSize..kMaxSize) with the style set;
  // null when the file cannot be opened.
  TTF_Font* Face(int pixelSize, FontStyle style);
  // Width and height in pixels of one line of UTF-8 text.
  glm::ivec2 Measure(std::string_view text, int pixelSize, FontStyle style);
  int LineHeight(int pixelSize);
  int Ascent(int pixelSize);

 private:
  std::string path_;
  std::map<int, TTF_Font*> faces_;
  bool failed_ = false;
};

}  // namespace engine
