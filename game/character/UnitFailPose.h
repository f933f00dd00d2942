#pragma once
// On the unit's visual child: the visible reaction to a lost attempt, wired to the
// unit's failure hook. The unit stops, is knocked back onto its back and shakes; the
// pose is undone whenever the unit is activated again (every level load).
#include <glm/glm.hpp>

#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class UnitFailPose : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  float tiltDegrees = 80.f;                 // backwards, whatever the facing
  glm::vec3 knockBack{-0.35f, -0.2f, 0.f};  // local offset of the knocked-back pose
  float knockTime = 0.2f;                   // seconds
  float shakeOffset = 0.08f;                // world units
  int shakes = 6;                           // half swings after the knock

  void Play();
  void OnEnable() override;

 private:
  void StopUnit();
};
