/*
 * Turns the mover's aimed speed into one animator flag per frame, repeating the component lookup
 * while either one is missing.
 */
#include "game/character/NPCAnimation.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"

void NPCAnimation::Update() {
  if (!m_Ani) m_Ani.Reset(GetComponent<engine::Animator>());
  if (!m_Movement) m_Movement.Reset(GetComponentInParent<NPCMovement>());
  if (!m_Ani || !m_Movement) return;
  // The absolute value makes walking left count too: -1 gives true, 0.005 gives false.
  m_Ani->SetBool(m_MovingKey, std::abs(m_Movement->AimSpeed()) > kMovingThreshold);
}

void NPCAnimation::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<NPCAnimation, engine::Behaviour>("NPCAnimation")
      .Field("m_MovingKey", &NPCAnimation::m_MovingKey)
      .Field("m_Ani", &NPCAnimation::m_Ani)
      .Field("m_Movement", &NPCAnimation::m_Movement)
      .Method("Kill", &NPCAnimation::Kill);
}
