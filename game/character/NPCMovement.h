#pragma once
// A non-player mover (BaseMovement with its defaults) that wanders inside a zone,
// jumps now and then and chases m_Target while the target is inside the zone.
//
// Timing (game seconds): at Awake the zone rectangle is read from m_MovementZone (the
// collider is switched on for the reading and left off), InitPos is taken, and the
// first jump and turn are drawn uniformly from m_JumpTimeGap / m_TurnTimeGap (x = min,
// y = max, both included) after now. Update jumps and turns when due and, while the
// NPC stands outside the zone, walks it back towards the zone's centre line (the
// mover clamps the input to [-1, 1]); FixedUpdate aims at a point
// m_AimTargetDistance beside the target (side m_AimTargetMuti) or uses the idle walk.
// Both then run the base step. Once StopMove is called neither runs any more (the
// base steps neither): the body keeps falling but its speed is no longer enforced.
// The mover's rules still apply: outside the Game state requests are refused while
// the timers keep running.
#include <glm/glm.hpp>
#include <limits>

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/character/AxisBox.h"
#include "game/character/BaseMovement.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class NPCMovement : public BaseMovement {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  glm::vec2 m_JumpTimeGap{6.f, 20.f};
  glm::vec2 m_TurnTimeGap{6.f, 20.f};
  glm::vec2 m_IdleSpeedXRange{-1.f, 1.f};
  float m_AimTargetDistance = 0.5f;
  engine::Ref<engine::BoxCollider2D> m_MovementZone;
  engine::Ref<engine::Transform> m_Target;
  bool m_Idling = true;
  AxisBox m_Zone;
  float m_NextJumpTime = std::numeric_limits<float>::max();
  float m_NextTurnTime = std::numeric_limits<float>::max();
  float m_IdleSpeedX = 0.f;
  float m_AimTargetMuti = 1.f;  // the aiming side: -1 or +1
  glm::vec3 InitPos{0.f};       // where the NPC stood at Awake
  bool stopMove = false;        // StopMove was called

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  // A new idle walking input and aiming side, now.
  void Turn();
  // Stops the NPC for good: no control, no speed, no more steps.
  void StopMove();
  void BackToInitPos();

  // The world rectangle of a box collider (centre and half sizes, rotation ignored).
  static AxisBox ZoneOf(const engine::BoxCollider2D& zone);

 private:
  void ReadZone();
  static float DrawAfterNow(glm::vec2 gap);
};
