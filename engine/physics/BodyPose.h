#pragma once
// A 2D pose as Box2D sees it: world position (metres) and rotation about z (radians).
#include <glm/glm.hpp>

namespace engine {

class Transform;

struct BodyPose {
  glm::vec2 position{0.f};
  float angle = 0.f;

  // World pose of a transform: its position's x, y and the turn of its right axis.
  static BodyPose Of(const Transform& transform);
  // Whether two poses differ by more than float noise.
  bool Differs(const BodyPose& other) const;
};

}  // namespace engine
