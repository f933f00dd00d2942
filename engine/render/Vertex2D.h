#pragma once
// One vertex for Renderer::DrawTriangles: screen pixels (origin bottom-left, y up),
// texture coordinates (0,0 = top-left of the texture, as SDL has them) and a tint.
#include <glm/glm.hpp>

#include "engine/object/Color.h"

namespace engine {

struct Vertex2D {
  glm::vec2 position{0.f, 0.f};
  glm::vec2 uv{0.f, 0.f};
  Color color = Color::White();
};

}  // namespace engine
