/*
 * The constructor fixes the segment count and time boundaries, CaptureStart picks the random
 * waypoints when the tween starts, and ApplyProgress only reads those tables to place the
 * transform. Until CaptureStart has run, start_ and waypoints_ hold zeros. Tween captures once, so
 * further loops and restarts replay the same path instead of drawing a new one.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Random.h"
#include "engine/tween/Easing.h"

namespace engine {

ShakeTween::ShakeTween(Transform* target, float durationSeconds, glm::vec3 strength, int vibrato,
                       float randomness, bool snapping, bool fadeOut)
    : Tween(target, durationSeconds),
      transform_(target),
      strength_(strength),
      randomness_(std::clamp(randomness, 0.f, 180.f)),
      snapping_(snapping),
      fadeOut_(fadeOut) {
  // The slack keeps 0.3 s x 10 from flooring to 2 through rounding.
  const int segmentCount =
      std::max(2, static_cast<int>(std::floor(static_cast<double>(vibrato) * duration() + 1e-4)));
  segmentEnds_.resize(static_cast<std::size_t>(segmentCount));
  waypoints_.assign(static_cast<std::size_t>(segmentCount), glm::vec3(0.f));
  PlanSegments();
}

void ShakeTween::PlanSegments() {
  const std::size_t segmentCount = segmentEnds_.size();
  const float count = static_cast<float>(segmentCount);
  float end = 0.f;
  for (std::size_t i = 0; i < segmentCount; ++i) {
    // The fade-out shares 1..N sum to N(N+1)/2, hence the divisor. With N = 3 the segments end at
    // 1/6, 1/2 and 1.
    end += fadeOut_ ? 2.f * static_cast<float>(i + 1) / (count * (count + 1.f)) : 1.f / count;
    segmentEnds_[i] = end;
  }
  // Rounding in the running sum can miss 1 slightly, so the last boundary is pinned.
  segmentEnds_.back() = 1.f;
}

glm::vec3 ShakeTween::Snap(glm::vec3 offset) const {
  return snapping_ ? glm::vec3(std::round(offset.x), std::round(offset.y), std::round(offset.z))
                   : offset;
}

void ShakeTween::CaptureStart() {
  start_ = transform_->localPosition();
  Random& random = Random::Global();
  const std::size_t waypointCount = waypoints_.size();
  float angle = random.Range(0.f, 360.f);
  for (std::size_t i = 0; i + 1 < waypointCount; ++i) {
    // With randomness 90, an angle of 30 is followed by one between -240 and -60; the angle may
    // leave 0..360 because only its sine and cosine are used.
    if (i > 0) angle = angle - 180.f + random.Range(-randomness_, randomness_);
    const float length =
        fadeOut_ ? static_cast<float>(waypointCount - i) / static_cast<float>(waypointCount) : 1.f;
    const float radians = glm::radians(angle);
    waypoints_[i] = Snap(
        glm::vec3(std::cos(radians) * strength_.x, std::sin(radians) * strength_.y, 0.f) * length);
  }
  waypoints_.back() = glm::vec3(0.f);
}

void ShakeTween::ApplyProgress(float, float linear) {
  // Writing start_ directly bypasses the ease and float rounding, so no residue of the shake is
  // left behind.
  if (linear >= 1.f) {
    transform_->SetLocalPosition(start_);
    return;
  }
  // The scan stops at the last index at the latest. With N = 3 and fade-out, linear 0.4 gives i =
  // 1 and within = (0.4 - 1/6) / (1/3) = 0.7.
  std::size_t i = 0;
  while (i + 1 < segmentEnds_.size() && linear > segmentEnds_[i]) ++i;
  const float begin = i == 0 ? 0.f : segmentEnds_[i - 1];
  const float within = (linear - begin) / (segmentEnds_[i] - begin);
  const glm::vec3 from = i == 0 ? glm::vec3(0.f) : waypoints_[i - 1];
  const glm::vec3 offset = from + (waypoints_[i] - from) * Easing::Evaluate(ease(), within);
  // Snapped again because a point between two whole-unit waypoints is usually fractional.
  transform_->SetLocalPosition(start_ + Snap(offset));
}

}  // namespace engine
