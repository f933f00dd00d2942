#pragma once
// Pins its object to an edge of what the game camera shows, once, 0.01 s after Start
// (so the camera has measured the screen): TOP / BOTTOM take the y of the middle of
// that edge (GameCameraTS' stored values) and keep x; LEFT / RIGHT take the current
// border x and keep y. offset is added to the result (z to the object's own z).
#include <glm/glm.hpp>

#include "engine/object/Behaviour.h"
#include "game/puzzles/EAdjustPosition.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class AdjustPosition : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr float kDelaySeconds = 0.01f;

  EAdjustPosition ePosition = EAdjustPosition::TOP;
  glm::vec3 offset{0.f};

  void Start() override;
  void SetPosition();
};
