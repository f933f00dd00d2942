#pragma once
// Jumps a transform (world position) to a target: x and z move straight there over
// the whole duration; y rises and falls `numJumps` times, each hop a parabola of
// height `power` (world units) above the line from the start y to the target y.
// The ease applies to the whole jump's time; pass Linear for even hops.
#include <glm/glm.hpp>

#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

class JumpTween : public Tween {
 public:
  JumpTween(Transform* target, glm::vec3 end, float power, int numJumps, float durationSeconds);

 protected:
  void CaptureStart() override;
  void ApplyProgress(float eased, float linear) override;

 private:
  Ref<Transform> transform_;
  glm::vec3 start_{0.f};
  glm::vec3 end_{0.f};
  float power_ = 0.f;
  int numJumps_ = 1;
};

}  // namespace engine
