#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider2D;

// Result of Physics2D::Raycast. Converts to false when nothing was hit.
struct RaycastHit2D {
  Collider2D* collider = nullptr;  // valid until the end of the frame at most
  glm::vec2 point{0.f};            // world metres
  glm::vec2 normal{0.f};           // surface normal at the hit, unit length
  float distance = 0.f;            // metres from the origin along the ray
  float fraction = 0.f;            // distance / the ray's length

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
