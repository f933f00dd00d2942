#pragma once
// Feeds an NPC's walking flag to its animation controller every frame:
// m_MovingKey := |AimSpeed| > 0.01 of the NPCMovement on this object or a parent.
// Animator and mover are found on first use when not set.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/character/NPCMovement.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class NPCAnimation : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr float kMovingThreshold = 0.01f;

  std::string m_MovingKey = "Moving";
  engine::Ref<engine::Animator> m_Ani;
  engine::Ref<NPCMovement> m_Movement;

  void Update() override;
  void Kill() {}
};
