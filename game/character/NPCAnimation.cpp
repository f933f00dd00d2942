#include "game/character/NPCAnimation.h"

#include <cmath>

void NPCAnimation::Update() {
  if (!m_Ani) m_Ani.Reset(GetComponent<engine::Animator>());
  if (!m_Movement) m_Movement.Reset(GetComponentInParent<NPCMovement>());
  if (!m_Ani || !m_Movement) return;
  m_Ani->SetBool(m_MovingKey, std::abs(m_Movement->AimSpeed()) > kMovingThreshold);
}
