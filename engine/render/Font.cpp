/*
 * Opens font faces on demand and measures text with them. A size has one shared TTF_Font in
 * faces_, and Face sets the requested style on it at each call, so a returned face keeps its style
 * only until the next Face call for that size. Measure, LineHeight, Ascent and valid go through
 * Face and so may open the file.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {
std::string& DefaultPath() {
  static std::string path = Font::kDefaultPath;
  return path;
}
std::shared_ptr<Font>& DefaultFont() {
  static std::shared_ptr<Font> font;
  return font;
}
int TtfStyle(FontStyle s) {
  int style = TTF_STYLE_NORMAL;
  if (HasStyle(s, FontStyle::Bold)) style |= TTF_STYLE_BOLD;
  if (HasStyle(s, FontStyle::Italic)) style |= TTF_STYLE_ITALIC;
  return style;
}
}  // namespace

Font::Font(std::string path) : path_(std::move(path)) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error("Font: SDL_ttf failed to start: {}", TTF_GetError());
    failed_ = true;
  }
}

Font::~Font() {
  if (!TTF_WasInit()) return;
  for (auto& [size, face] : faces_) TTF_CloseFont(face);
}

std::shared_ptr<Font> Font::Default() {
  auto& font = DefaultFont();
  // After SetDefaultPath the next call builds a new Font; holders of the old one keep it alive.
  if (!font || font->path() != DefaultPath()) font = std::make_shared<Font>(DefaultPath());
  return font;
}

void Font::SetDefaultPath(const std::string& path) { DefaultPath() = path; }

bool Font::valid() { return Face(12, FontStyle::Normal) != nullptr; }

TTF_Font* Font::Face(int pixelSize, FontStyle style) {
  if (failed_) return nullptr;
  int size = std::clamp(pixelSize, kMinSize, kMaxSize);
  TTF_Font* face = nullptr;
  if (auto it = faces_.find(size); it != faces_.end()) {
    face = it->second;
  } else {
    face = TTF_OpenFontIndex(path_.c_str(), size, 0);
    if (!face) {
      Log::Error("Font: cannot open '{}': {}", path_, TTF_GetError());
      // One failed open disables the whole Font, so later calls return null without retrying or
      // logging again.
      failed_ = true;
      return nullptr;
    }
    faces_[size] = face;
  }
  int wanted = TtfStyle(style);
  if (TTF_GetFontStyle(face) != wanted) TTF_SetFontStyle(face, wanted);
  return face;
}

glm::ivec2 Font::Measure(std::string_view text, int pixelSize, FontStyle style) {
  TTF_Font* face = Face(pixelSize, style);
  // Empty text measures 0 wide but keeps the font height; without a face both are 0.
  if (!face || text.empty()) return {0, face ? TTF_FontHeight(face) : 0};
  // A string_view need not end in a null character, which TTF_SizeUTF8 requires.
  std::string copy(text);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face, copy.c_str(), &w, &h) != 0) return {0, 0};
  return {w, h};
}

int Font::LineHeight(int pixelSize) {
  TTF_Font* face = Face(pixelSize, FontStyle::Normal);
  return face ? TTF_FontLineSkip(face) : 0;
}

int Font::Ascent(int pixelSize) {
  TTF_Font* face = Face(pixelSize, FontStyle::Normal);
  return face ? TTF_FontAscent(face) : 0;
}

}  // namespace engine
