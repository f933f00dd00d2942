/*
 * Copies the mover's state into animator parameters each frame, and spawns a short-lived effect
 * when Kill is called. Ani and Movement look their components up on first use and keep them; until
 * both are found, Update writes nothing. A result passed to SetLastResult is only stored and
 * reaches the animator at the next Update.
 */
#include "game/character/UnitAnimation.h"

#include <cmath>

#include "engine/data/Instantiator.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/character/UnitMovement.h"

engine::Animator* UnitAnimation::Ani() {
  if (!m_Ani) m_Ani = GetComponent<engine::Animator>();
  return m_Ani.get();
}

UnitMovement* UnitAnimation::Movement() {
  if (!m_Movement) m_Movement = GetComponentInParent<UnitMovement>();
  return m_Movement.get();
}

void UnitAnimation::Update() {
  engine::Animator* animator = Ani();
  UnitMovement* movement = Movement();
  if (!animator || !movement) return;
  const float speedY = movement->SpeedY();
  animator->SetBool(m_MovingKey, std::fabs(movement->AimSpeed()) > 0.01f);
  // Being off the ground is not enough: at a vertical speed of -0.05 the flag stays false, at -3
  // it is true.
  animator->SetBool(m_JumpingKey, !movement->IsGrounded() && std::fabs(speedY) > 0.1f);
  animator->SetFloat(m_SpeedYKey, speedY);
  // For an NPC this parameter is left untouched, not written as 0.
  if (!movement->isNpc) animator->SetFloat(m_AttackingKey, lastResultWon_ ? 1.f : 0.f);
}

void UnitAnimation::Kill() {
  if (!deathEffect) return;
  engine::GameObject* effect = engine::Instantiator::Instantiate(
      deathEffect->prototype(), transform()->position(), glm::quat(1.f, 0.f, 0.f, 0.f));
  // The scene manager holds the delay, so the removal needs no timer in this component.
  if (effect) engine::SceneManager::Current().Destroy(effect, kDeathEffectLife);
}

void UnitAnimation::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<UnitAnimation, engine::Behaviour>("UnitAnimation")
      .Field("deathEffect", &UnitAnimation::deathEffect)
      .Field("m_MovingKey", &UnitAnimation::m_MovingKey)
      .Field("m_JumpingKey", &UnitAnimation::m_JumpingKey)
      .Field("m_SpeedYKey", &UnitAnimation::m_SpeedYKey)
      .Field("m_AttackingKey", &UnitAnimation::m_AttackingKey)
      .Field("m_Ani", &UnitAnimation::m_Ani)
      .Field("m_Movement", &UnitAnimation::m_Movement)
      .Method("Kill", &UnitAnimation::Kill);
}
