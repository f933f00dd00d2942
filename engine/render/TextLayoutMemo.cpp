/*
 * Compares settings by value and the font by address, and lays out again when either differs.
 */
#include "engine/render/TextLayoutMemo.h"

namespace engine {

const TextLayout& TextLayoutMemo::Get(const TextLayoutSettings& settings, Font& font) {
  if (font_ != &font || !(settings_ == settings)) {
    layout_ = TextLayout::Build(settings, font);
    settings_ = settings;
    font_ = &font;
  }
  return layout_;
}

}  // namespace engine
