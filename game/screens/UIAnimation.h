#pragma once
// The animated menu character on the menu backdrop. Every frame, after all other
// per-frame work (LateUpdate), it turns animationState into the animator's
// parameters and stands the character at idlePos (Idle, Move, Jump) or downPos (Down):
//   Float m_AttackingKey = 1 in Down, else 0; Bool m_MovingKey = Move;
//   Bool m_JumpingKey = Jump. m_SpeedYKey is kept for the controller but not driven.
// Without an Animator on the object only the position is set.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/screens/EUIAnimationState.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class UIAnimation : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Animator> m_Ani;  // cache of Ani()
  engine::Ref<engine::Transform> idlePos;
  engine::Ref<engine::Transform> downPos;
  EUIAnimationState animationState = EUIAnimationState::Idle;
  std::string m_MovingKey = "Moving";
  std::string m_JumpingKey = "Jumping";
  std::string m_SpeedYKey = "SpeedY";
  std::string m_AttackingKey = "AttackID";

  // The animator of the same object, looked up on first use; null without one.
  engine::Animator* Ani();
  void LateUpdate() override;

 private:
  void StandAt(const engine::Ref<engine::Transform>& place);
};
