#pragma once
// The last layout of one text, laid out again only when its settings or font change.
// Shaping and best fit cost far more than drawing, and most texts stay the same for
// many frames, so each text component keeps one of these.
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextLayoutSettings.h"

namespace engine {

class TextLayoutMemo {
 public:
  // The layout of `settings` in `font`; valid until the next call.
  const TextLayout& Get(const TextLayoutSettings& settings, Font& font);

 private:
  TextLayoutSettings settings_;
  const Font* font_ = nullptr;
  TextLayout layout_;
};

}  // namespace engine
