#pragma once
// A begin or end of touching between two fixtures, copied out of Box2D's callbacks as
// plain data so nothing is delivered (or kept) while the world is locked.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/object/Ref.h"

namespace engine {

class Collider2D;

struct ContactEvent {
  enum class Kind { Begin, End };
  Kind kind = Kind::Begin;
  Ref<Collider2D> a;
  Ref<Collider2D> b;
  std::uint64_t idA = 0;  // instance ids, so a pair ends even when a side is gone
  std::uint64_t idB = 0;
  bool isSensor = false;  // either fixture is a trigger
  // Begin of a non-sensor contact only: unit normal from a towards b, world points.
  glm::vec2 normal{0.f};
  std::array<glm::vec2, 2> points{glm::vec2(0.f), glm::vec2(0.f)};
  int pointCount = 0;
  glm::vec2 velocityA{0.f};
  glm::vec2 velocityB{0.f};
};

}  // namespace engine
