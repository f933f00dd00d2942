#pragma once
// What to lay out and how. Lengths are pixels (the caller scales canvas or world
// units to screen pixels first, so glyphs are rasterised at the size they show).
#include <glm/glm.hpp>
#include <string>

#include "engine/render/TextEnums.h"

namespace engine {

struct TextLayoutSettings {
  std::string text;                     // UTF-8, "\n" breaks lines
  float fontSize = 14.f;                // em height in pixels
  FontStyle style = FontStyle::Normal;  // base style; <b>/<i> add to it
  bool richText = true;                 // parse <size>, <color>, <b>, <i>
  TextAlignment alignment = TextAlignment::Left;
  float lineSpacing = 1.f;  // multiple of the font's line height
  glm::vec2 box{0.f, 0.f};  // 0 on an axis: unbounded
  bool wrap = true;         // break lines longer than box.x (when box.x > 0)
  // Best fit: the largest whole size in [minSize, maxSize] whose block fits the
  // box without splitting a word between its letters (needs box.y > 0); <size=N>
  // runs scale along with the base size.
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;

  bool operator==(const TextLayoutSettings&) const = default;
};

}  // namespace engine
