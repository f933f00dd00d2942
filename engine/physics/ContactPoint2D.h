#pragma once
#include <glm/glm.hpp>

namespace engine {

// One point of a collision, in world units (metres).
struct ContactPoint2D {
  glm::vec2 point{0.f};
  // Unit normal from the other collider towards the receiver.
  glm::vec2 normal{0.f};
};

}  // namespace engine
