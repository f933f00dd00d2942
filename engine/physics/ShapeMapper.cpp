/*
 * Reduces the path from collider space through the world to body space to three sampled points,
 * then maps any local point by combining them. This is enough because the whole path is affine.
 */
#include "engine/physics/ShapeMapper.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/physics/BodyPose.h"

namespace engine {
namespace {
constexpr float kTolerance = 1e-5f;

// Compares each component with a small tolerance, so rounding noise doesn't count as a change.
bool Near(glm::vec2 a, glm::vec2 b) {
  return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance;
}
}  // namespace

ShapeMapper::ShapeMapper(const Transform& collider, const Transform& bodyFrame) {
  BodyPose frame = BodyPose::Of(bodyFrame);
  b2Transform toBody({frame.position.x, frame.position.y}, b2Rot(frame.angle));
  auto image = [&](glm::vec2 p) {
    glm::vec3 w = collider.TransformPoint({p.x, p.y, 0.f});
    // b2MulT applies the inverse of the body's pose, taking the world point into its frame.
    b2Vec2 b = b2MulT(toBody, b2Vec2(w.x, w.y));
    return glm::vec2(b.x, b.y);
  };
  origin_ = image({0.f, 0.f});
  // With a scale of 2 and no relative rotation axisX_ is (2, 0), so local (0.5, 0) lands 1 m from
  // origin_.
  axisX_ = image({1.f, 0.f}) - origin_;
  axisY_ = image({0.f, 1.f}) - origin_;
}

b2Vec2 ShapeMapper::Map(glm::vec2 local) const {
  glm::vec2 p = origin_ + axisX_ * local.x + axisY_ * local.y;
  return {p.x, p.y};
}

float ShapeMapper::RadiusScale() const {
  // A scale of (2, 3) gives 3.
  return std::max(glm::length(axisX_), glm::length(axisY_));
}

bool ShapeMapper::Differs(const ShapeMapper& other) const {
  return !Near(origin_, other.origin_) || !Near(axisX_, other.axisX_) ||
         !Near(axisY_, other.axisY_);
}

}  // namespace engine
