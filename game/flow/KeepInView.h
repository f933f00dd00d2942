#pragma once
// On the player unit: during an attempt the side edges of the game camera's view hold
// the unit like walls, and a unit that falls below the bottom edge loses the attempt
// (it would never come back). A level opens an edge with OpenViewEdges on its root
// when leaving there is its trick. Runs after the unit's own physics step.
#include <glm/glm.hpp>

#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class OpenViewEdges;
class UnitMovement;

class KeepInView : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  // How far (world units) the unit's top must be below the view before the fall counts.
  float fallMargin = 0.5f;

  void FixedUpdate() override;

  // The world rectangle the game camera shows now (the hull of a rolled view);
  // false without a game camera.
  static bool ViewRect(glm::vec2& min, glm::vec2& max);

 private:
  void HoldBetweenSides(UnitMovement& unit, const OpenViewEdges* open, glm::vec2 min,
                        glm::vec2 max);
  void LoseOnFall(UnitMovement& unit, const OpenViewEdges* open, glm::vec2 min);
};
