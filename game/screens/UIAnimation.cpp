/*
 * Poses the menu character each frame from animationState, which other code sets. LateUpdate moves
 * the object to the place for that state and then passes the state to the Animator as parameters,
 * so a change shows at the next LateUpdate without any call.
 */
#include "game/screens/UIAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

engine::Animator* UIAnimation::Ani() {
  // The Animator is looked up once and kept; while none is found, each call searches again.
  if (!m_Ani) m_Ani = gameObject()->GetComponent<engine::Animator>();
  return m_Ani.get();
}

void UIAnimation::LateUpdate() {
  const bool down = animationState == EUIAnimationState::Down;
  // Every state but Down stands at idlePos. A missing place leaves the object where it is.
  StandAt(down ? downPos : idlePos);
  if (engine::Animator* animator = Ani()) {
    animator->SetFloat(m_AttackingKey, down ? 1.f : 0.f);
    animator->SetBool(m_MovingKey, animationState == EUIAnimationState::Move);
    animator->SetBool(m_JumpingKey, animationState == EUIAnimationState::Jump);
  }
}

void UIAnimation::StandAt(const engine::Ref<engine::Transform>& place) {
  if (engine::Transform* target = place.get()) transform()->SetPosition(target->position());
}

void UIAnimation::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<UIAnimation, engine::Behaviour>("UIAnimation")
      .Field("m_Ani", &UIAnimation::m_Ani)
      .Field("idlePos", &UIAnimation::idlePos)
      .Field("downPos", &UIAnimation::downPos)
      .Field("animationState", &UIAnimation::animationState)
      .Field("m_MovingKey", &UIAnimation::m_MovingKey)
      .Field("m_JumpingKey", &UIAnimation::m_JumpingKey)
      .Field("m_SpeedYKey", &UIAnimation::m_SpeedYKey)
      .Field("m_AttackingKey", &UIAnimation::m_AttackingKey);
}
