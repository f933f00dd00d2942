#pragma once
// Rich-text markup: <size=N>, <color=name or #RRGGBB or #RRGGBBAA>, <b>, <i>,
// nested, each closed by </size>, </color>, </b>, </i>. Anything else that looks
// like a tag (unknown names, bad values, unmatched closers) is kept as literal
// text. "\n" breaks lines. Colour names: black, blue, cyan, gray/grey, green,
// magenta, orange, purple, red, white, yellow, brown, lightblue, lime, navy,
// olive, silver, teal, maroon, aqua, fuchsia.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextRun.h"

namespace engine {

class RichText {
 public:
  // Runs in order; adjacent text of one style is merged. With `markup` false the
  // text is taken literally (only line breaks split it).
  static std::vector<TextRun> Parse(std::string_view text, bool markup = true);
  static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
