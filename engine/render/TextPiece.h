#pragma once
// One line segment of one style, placed by TextLayout. Position is the top-left
// of its line box in pixels: x from the left of the layout box, y down from its top.
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/object/Color.h"
#include "engine/render/TextEnums.h"

namespace engine {

struct TextPiece {
  std::string text;
  int pixelSize = 0;
  FontStyle style = FontStyle::Normal;
  std::optional<Color> color;  // unset: the text's own colour
  glm::vec2 position{0.f, 0.f};
  glm::vec2 size{0.f, 0.f};
  int line = 0;
};

}  // namespace engine
