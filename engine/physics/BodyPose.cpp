/*
 * Flattens a transform's world pose to the plane and compares two such poses within a small
 * tolerance.
 */
#include "engine/physics/BodyPose.h"

#include <cmath>
#include <numbers>

#include "engine/object/Transform.h"

namespace engine {
namespace {
constexpr float kPositionTolerance = 1e-6f;  // metres
constexpr float kAngleTolerance = 1e-6f;     // radians
}  // namespace

BodyPose BodyPose::Of(const Transform& transform) {
  glm::vec3 p = transform.position();
  glm::vec3 right = transform.rotation() * glm::vec3(1.f, 0.f, 0.f);
  return {{p.x, p.y}, std::atan2(right.y, right.x)};
}

bool BodyPose::Differs(const BodyPose& other) const {
  glm::vec2 d = position - other.position;
  if (std::abs(d.x) > kPositionTolerance || std::abs(d.y) > kPositionTolerance) return true;
  // The remainder lies within half a turn either way, so 3.14 and -3.14 count as about 0.003
  // apart, not 6.28.
  float turn = std::remainder(angle - other.angle, 2.f * std::numbers::pi_v<float>);
  return std::abs(turn) > kAngleTolerance;
}

}  // namespace engine
