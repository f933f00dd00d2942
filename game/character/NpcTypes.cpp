#include "game/character/NpcTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/character/NPCAnimation.h"
#include "game/character/NPCMove.h"
#include "game/character/NPCMovement.h"

void RegisterNpcTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::TypeRegistry::Instance();
  r.Register<NPCMovement, BaseMovement>("NPCMovement")
      .Field("m_JumpTimeGap", &NPCMovement::m_JumpTimeGap)
      .Field("m_TurnTimeGap", &NPCMovement::m_TurnTimeGap)
      .Field("m_IdleSpeedXRange", &NPCMovement::m_IdleSpeedXRange)
      .Field("m_AimTargetDistance", &NPCMovement::m_AimTargetDistance)
      .Field("m_MovementZone", &NPCMovement::m_MovementZone)
      .Field("m_Target", &NPCMovement::m_Target)
      .Field("m_Idling", &NPCMovement::m_Idling)
      .Field("m_NextJumpTime", &NPCMovement::m_NextJumpTime)
      .Field("m_NextTurnTime", &NPCMovement::m_NextTurnTime)
      .Field("m_IdleSpeedX", &NPCMovement::m_IdleSpeedX)
      .Field("m_AimTargetMuti", &NPCMovement::m_AimTargetMuti)
      .Field("InitPos", &NPCMovement::InitPos)
      .Field("stopMove", &NPCMovement::stopMove)
      .Method("Turn", &NPCMovement::Turn)
      .Method("StopMove", &NPCMovement::StopMove)
      .Method("BackToInitPos", &NPCMovement::BackToInitPos);
  r.Register<NPCMove, engine::Behaviour>("NPCMove")
      .Field("movement", &NPCMove::movement)
      .Field("moveDirection", &NPCMove::moveDirection)
      .Method("StopMove", &NPCMove::StopMove);
  r.Register<NPCAnimation, engine::Behaviour>("NPCAnimation")
      .Field("m_MovingKey", &NPCAnimation::m_MovingKey)
      .Field("m_Ani", &NPCAnimation::m_Ani)
      .Field("m_Movement", &NPCAnimation::m_Movement)
      .Method("Kill", &NPCAnimation::Kill);
}
