#pragma once
// Turns a transform (world or local rotation) by euler degrees in one of the
// RotateModes: Fast takes each axis the short way to the target; FastBeyond360
// turns by target - start without wrapping; WorldAxisAdd turns the start by the
// target taken as an amount (0,0,720 turns twice about z and ends where it began).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/object/Transform.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tween.h"

namespace engine {

class RotateTween : public Tween {
 public:
  RotateTween(Transform* target, glm::vec3 endDegrees, float durationSeconds, RotateMode mode,
              bool local);

 protected:
  void CaptureStart() override;
  void ApplyProgress(float eased, float linear) override;

 private:
  glm::quat Current(float eased) const;
  void Write(const glm::quat& q);

  Ref<Transform> transform_;
  glm::vec3 end_{0.f};  // target euler degrees, or the amount for WorldAxisAdd
  RotateMode mode_ = RotateMode::Fast;
  bool local_ = false;
  glm::quat startRotation_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 startEuler_{0.f};  // degrees, as the transform reads them back
  glm::vec3 change_{0.f};      // degrees to add to startEuler_ over the tween
};

}  // namespace engine
