/*
 * Drives an NPC with a horizontal input that comes either from random idle walking or from a
 * target to approach. Awake fixes the zone, the start position and the first deadlines; Update
 * handles the timers and the way back into the zone; FixedUpdate chooses the input and hands it to
 * Move ahead of the base step. The two loops meet in m_IdleSpeedX and m_AimTargetMuti, which Turn
 * draws and FixedUpdate reads.
 */
#include "game/character/NPCMovement.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

// The absolute scale keeps the half sizes positive for a mirrored zone: width 10 at scale -2 gives
// a half width of 10.
AxisBox NPCMovement::ZoneOf(const engine::BoxCollider2D& zone) {
  const engine::Transform* zoneTransform = zone.transform();
  const glm::vec3 scale = glm::abs(zoneTransform->lossyScale());
  AxisBox box;
  box.center = zoneTransform->TransformPoint(glm::vec3(zone.offset(), 0.f));
  box.extents = glm::vec3(zone.size().x * scale.x * 0.5f, zone.size().y * scale.y * 0.5f, 0.f);
  return box;
}

float NPCMovement::DrawAfterNow(glm::vec2 gap) {
  return static_cast<float>(engine::Time::time()) + engine::Random::Global().Range(gap.x, gap.y);
}

void NPCMovement::ReadZone() {
  if (!m_MovementZone) {
    // Without a zone the NPC never walks back and chases its target anywhere.
    engine::Log::Warning("{}: NPCMovement field 'm_MovementZone' is not set", gameObject()->Path());
    const float far = std::numeric_limits<float>::max();
    m_Zone.extents = glm::vec3(far, far, 0.f);
    return;
  }
  m_MovementZone->set_enabled(true);
  // m_Zone is a copy taken once, so moving the collider later does not move the zone.
  m_Zone = ZoneOf(*m_MovementZone);
  m_MovementZone->set_enabled(false);
}

void NPCMovement::Awake() {
  BaseMovement::Awake();
  ReadZone();
  InitPos = transform()->position();
  // Both deadlines start at the largest float, so nothing falls due before this draw. At time 30 a
  // gap of (6, 20) gives a deadline from 36 to 50.
  m_NextJumpTime = DrawAfterNow(m_JumpTimeGap);
  m_NextTurnTime = DrawAfterNow(m_TurnTimeGap);
}

void NPCMovement::Turn() {
  auto& random = engine::Random::Global();
  m_IdleSpeedX = random.Range(m_IdleSpeedXRange.x, m_IdleSpeedXRange.y);
  m_AimTargetMuti = random.Value() > 0.5f ? 1.f : -1.f;
}

void NPCMovement::Update() {
  if (stopMove) return;
  const float now = static_cast<float>(engine::Time::time());
  if (now > m_NextJumpTime) {
    // Drawn before the jump and whatever its outcome, so a refused jump waits a whole new gap
    // instead of being tried again next frame.
    m_NextJumpTime = DrawAfterNow(m_JumpTimeGap);
    Jump();
  }
  if (now > m_NextTurnTime) {
    m_NextTurnTime = DrawAfterNow(m_TurnTimeGap);
    Turn();
  }
  const glm::vec3 own = transform()->position();
  // Comes after Turn, so outside the zone it overrides an input drawn in the same frame. With the
  // centre at x = 0 and the NPC at 6 the input is -6, clamped to -1 by the mover. The last value
  // stays in force inside the zone until the next Turn.
  if (!m_Zone.Contains2D(own)) m_IdleSpeedX = m_Zone.center.x - own.x;
  BaseMovement::Update();
}

void NPCMovement::FixedUpdate() {
  if (stopMove) return;
  const glm::vec3 own = transform()->position();
  float input = m_IdleSpeedX;
  if (m_Target && m_Zone.Contains2D(m_Target->position())) {
    m_Idling = false;
    // The input is the distance left to the chosen point beside the target: target at 3, NPC at 1,
    // offset 0.5 on side +1 gives 2.5. It shrinks to zero as the NPC gets there.
    input = m_Target->position().x - own.x + m_AimTargetDistance * m_AimTargetMuti;
  } else {
    m_Idling = true;
  }
  Move(input);
  BaseMovement::FixedUpdate();
}

void NPCMovement::StopMove() {
  canControl = false;
  m_AimSpeed = 0.f;
  m_MoveSpeed = 0.f;
  stopMove = true;
}

// Only the position changes; stopMove and the timers stay as they are.
void NPCMovement::BackToInitPos() { transform()->SetPosition(InitPos); }

void NPCMovement::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<NPCMovement, BaseMovement>("NPCMovement")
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
}
