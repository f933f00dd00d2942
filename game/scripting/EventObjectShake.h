#pragma once
// Shakes targetObj's position for 0.3 s with strength shakeV3 (world units per axis),
// vibrato 10, randomness 90 degrees, no snapping, fading out; it ends where it began.
// The player's reduced-shake setting calms it (the trick behind it still works).
#include <glm/vec3.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventObjectShake : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr float kDuration = 0.3f;  // seconds
  static constexpr int kVibrato = 10;
  static constexpr float kRandomness = 90.f;  // degrees

  glm::vec3 shakeV3{0.f};
  engine::Ref<engine::GameObject> targetObj;

  void Shake();
};
