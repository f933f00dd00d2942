/*
 * Turns a transform from the rotation captured at the start. CaptureStart reduces the mode to a
 * change in degrees, Current scales that by the eased fraction, and Write stores the result in
 * local or world space.
 */
#include "engine/tween/RotateTween.h"

#include <cmath>

namespace engine {
namespace {
// Into (-180, 180]: the short way round.
float ShortestTurn(float degrees) {
  // fmod keeps the sign: going from 350 to 10 is -340, which becomes 20.
  float d = std::fmod(degrees, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d <= -180.f) d += 360.f;
  return d;
}
}  // namespace

RotateTween::RotateTween(Transform* target, glm::vec3 endDegrees, float durationSeconds,
                         RotateMode mode, bool local)
    : Tween(target, durationSeconds),
      transform_(target),
      end_(endDegrees),
      mode_(mode),
      local_(local) {}

void RotateTween::CaptureStart() {
  startRotation_ = local_ ? transform_->localRotation() : transform_->rotation();
  startEuler_ = local_ ? transform_->localEulerAngles() : transform_->eulerAngles();
  const glm::vec3 raw = end_ - startEuler_;
  switch (mode_) {
    case RotateMode::Fast:
      change_ = {ShortestTurn(raw.x), ShortestTurn(raw.y), ShortestTurn(raw.z)};
      break;
    case RotateMode::FastBeyond360:
      change_ = raw;
      break;
    case RotateMode::WorldAxisAdd:
      change_ = end_;
      break;
  }
}

glm::quat RotateTween::Current(float eased) const {
  // Multiplying on the left applies the added turn after the start rotation, so about the fixed
  // axes and not the turned ones.
  if (mode_ == RotateMode::WorldAxisAdd)
    return Transform::EulerToQuat(change_ * eased) * startRotation_;
  // Blends angles rather than quaternions, so turns beyond 360 degrees survive.
  return Transform::EulerToQuat(startEuler_ + change_ * eased);
}

void RotateTween::Write(const glm::quat& q) {
  if (local_) {
    transform_->SetLocalRotation(q);
  } else {
    transform_->SetRotation(q);
  }
}

void RotateTween::ApplyProgress(float eased, float) { Write(Current(eased)); }

}  // namespace engine
