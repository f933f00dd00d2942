/*
 * Moves a transform along the straight line from its captured start to end_ and adds a parabola to
 * y for each hop.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpTween::JumpTween(Transform* target, glm::vec3 end, float power, int numJumps,
                     float durationSeconds)
    : Tween(target, durationSeconds),
      transform_(target),
      end_(end),
      power_(power),
      numJumps_(std::max(1, numJumps)) {}

void JumpTween::CaptureStart() { start_ = transform_->position(); }

void JumpTween::ApplyProgress(float eased, float) {
  if (eased == 1.f) {
    transform_->SetPosition(end_);
    return;
  }
  glm::vec3 p = start_ + (end_ - start_) * eased;
  // Overshooting eases leave [0, 1]; the hop phase still runs 0..1 within each hop.
  const float hops = eased * static_cast<float>(numJumps_);
  const float tau = hops - std::floor(hops);
  // The factor 4 makes the peak equal power_: with 2 jumps, eased 0.25 gives tau 0.5, and 4 * 0.5
  // * 0.5 = 1.
  p.y += 4.f * power_ * tau * (1.f - tau);
  transform_->SetPosition(p);
}

}  // namespace engine
