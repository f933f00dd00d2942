#pragma once
// Feeds the unit's animator (on the same object, a child of the unit) every frame
// from its mover (found on this object or a parent): "Moving", "Jumping", "SpeedY",
// and for the player "AttackID" (1 after a won level until the next load, else 0).
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/data/Template.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class UnitMovement;

class UnitAnimation : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  // Seconds a spawned death effect lives.
  static constexpr float kDeathEffectLife = 2.f;

  std::shared_ptr<engine::Template> deathEffect;  // spawned by Kill; optional
  std::string m_MovingKey = "Moving";             // bool parameter
  std::string m_JumpingKey = "Jumping";           // bool parameter
  std::string m_SpeedYKey = "SpeedY";             // float parameter
  std::string m_AttackingKey = "AttackID";        // float parameter
  engine::Ref<engine::Animator> m_Ani;            // found on first use
  engine::Ref<UnitMovement> m_Movement;           // found on first use

  // Spawns the death effect at this object's world position (no rotation), removed
  // kDeathEffectLife seconds later. Nothing without an effect.
  void Kill();
  // The result of the attempt, told by the game controller (false again at every
  // level load): a won attempt plays the win pose.
  void SetLastResult(bool won) { lastResultWon_ = won; }

  void Update() override;

 private:
  engine::Animator* Ani();
  UnitMovement* Movement();
  bool lastResultWon_ = false;
};
