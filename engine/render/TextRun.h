#pragma once
// A piece of text with one style, as the rich-text parser yields it. A run with
// lineBreak set ends the current line and carries no text.
#include <optional>
#include <string>

#include "engine/object/Color.h"
#include "engine/render/TextEnums.h"

namespace engine {

struct TextRun {
  std::string text;            // UTF-8, no line breaks
  std::optional<float> size;   // <size=N> (same units as the text's font size)
  std::optional<Color> color;  // <color=...>; otherwise the text's own colour
  FontStyle style = FontStyle::Normal;
  bool lineBreak = false;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace engine
