#pragma once
// Shakes a transform's local position in its x-y plane and returns it exactly to
// the start. The shake is N = max(2, floor(vibrato x duration)) straight segments:
// segment i aims at an offset of strength (N-i)/N (fade-out; full strength without
// it) in a direction that roughly reverses each time (previous angle - 180 degrees
// +- randomness), and the last segment goes back to the start. With fade-out later
// segments last longer (segment i takes duration 2(i+1)/(N(N+1))), otherwise all
// last the same. The ease applies within each segment. Directions come from
// Random::Global() when the tween starts; snapping rounds offsets to whole units.
#include <glm/glm.hpp>
#include <vector>

#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

class ShakeTween : public Tween {
 public:
  // `strength`: world units per axis (z unused); `randomness`: degrees, 0..180.
  ShakeTween(Transform* target, float durationSeconds, glm::vec3 strength, int vibrato,
             float randomness, bool snapping, bool fadeOut);

  std::size_t segmentCount() const { return segmentEnds_.size(); }
  // Fraction of the duration at which segment i ends.
  float segmentEnd(std::size_t i) const { return segmentEnds_[i]; }
  // Offset from the start that segment i aims at (filled when the tween starts).
  glm::vec3 waypoint(std::size_t i) const { return waypoints_[i]; }

 protected:
  void CaptureStart() override;
  void ApplyProgress(float eased, float linear) override;

 private:
  void PlanSegments();
  glm::vec3 Snap(glm::vec3 offset) const;

  Ref<Transform> transform_;
  glm::vec3 strength_{1.f};
  float randomness_ = 90.f;
  bool snapping_ = false;
  bool fadeOut_ = true;
  glm::vec3 start_{0.f};
  std::vector<float> segmentEnds_;
  std::vector<glm::vec3> waypoints_;
};

}  // namespace engine
