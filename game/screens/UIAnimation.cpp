#include "game/screens/UIAnimation.h"

#include "engine/object/GameObject.h"

engine::Animator* UIAnimation::Ani() {
  if (!m_Ani) m_Ani = gameObject()->GetComponent<engine::Animator>();
  return m_Ani.get();
}

void UIAnimation::LateUpdate() {
  const bool down = animationState == EUIAnimationState::Down;
  StandAt(down ? downPos : idlePos);
  if (engine::Animator* ani = Ani()) {
    ani->SetFloat(m_AttackingKey, down ? 1.f : 0.f);
    ani->SetBool(m_MovingKey, animationState == EUIAnimationState::Move);
    ani->SetBool(m_JumpingKey, animationState == EUIAnimationState::Jump);
  }
}

void UIAnimation::StandAt(const engine::Ref<engine::Transform>& place) {
  if (engine::Transform* target = place.get()) transform()->SetPosition(target->position());
}
