#pragma once
// Physics-driven mover of every walking character (player unit, NPCs). Turns a
// requested direction into a horizontal velocity, jumps with a fixed take-off speed,
// counts jumps, probes the ground under the feet, and switches between a light rising
// gravity and a heavy falling one. Needs a Rigidbody2D and a BoxCollider2D on the same
// object (looked up on first use and cached).
//
// Timing: probes are placed once in Start; Update fires m_Moving; FixedUpdate (before
// every physics step) writes the velocity, tests the ground and switches gravity.
// Subclasses overriding Update or FixedUpdate do their own work first and call the
// base last.
//
// Units: world units and seconds of game time.
#include <glm/glm.hpp>
#include <limits>

#include "engine/hooks/BoolEvent.h"
#include "engine/hooks/VoidEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class PlayState;

class BaseMovement : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  // Cap on the magnitude of the vertical velocity, world units per second.
  static constexpr float MAX_DROP_SPEED = 24.f;
  // Jumps made this long after the last one (seconds) may be reset by the ground test;
  // keeps the take-off steps, whose probes still touch ground, from resetting the count.
  static constexpr float kJumpResetDelay = 0.1f;

  // When false, Move and Jump are ignored.
  bool canControl = true;
  engine::Ref<engine::Transform> groundCheckLeft;   // optional left ground probe
  engine::Ref<engine::Transform> groundCheckRight;  // optional right ground probe
  int groundLayers = 0;                             // layer mask of ground colliders
  // Second collider of the unit; the play screen switches it per level. Unused here.
  engine::Ref<engine::CircleCollider2D> circleCollider2D;
  engine::Ref<engine::BoxCollider2D> m_C2d;  // found on first use
  float m_MoveSpeed = 8.f;                   // world units per second at full input
  float m_JumpSpeed = 18.f;                  // take-off velocity, world units per second
  int m_JumpCount = 1;                       // jumps before landing; 0 = no jumping
  float m_GravityScaleU = 6.f;               // while rising after a jump
  float m_GravityScaleD = 12.f;              // otherwise
  // While set, a release (SwitchGravityScale(false)) does not cut a rising jump short:
  // every jump rises its full height, however briefly the button was held.
  bool m_FullJumps = false;
  engine::VoidEvent m_OnJump;              // every accepted jump, before the velocity changes
  engine::BoolEvent m_Moving;              // every frame: walking on the level (see Update)
  engine::VoidEvent m_OnSuccess;           // by Success, before its sound
  engine::VoidEvent m_OnFailed;            // by Failed, after its sound
  engine::Ref<engine::Rigidbody2D> m_Rig;  // found on first use
  float m_AimSpeed = 0.f;                  // horizontal velocity written every physics step
  bool m_IsGrounded = true;                // last ground test
  int m_CurrentJumpCount = 0;              // jumps since the body last stood on ground
  float m_LastJumpTime = std::numeric_limits<float>::lowest();  // game time, seconds

  // -1 full left, +1 full right (clamped), 0 stop. A stop is accepted in every game
  // state while canControl holds; other values only in the Game state.
  void Move(float speedR);
  // Accepted in the Game state with control, from the ground or as an air jump.
  void Jump();
  // Gravity scale := m_GravityScaleU when isU, else m_GravityScaleD (kept at
  // m_GravityScaleU while rising with m_FullJumps).
  void SwitchGravityScale(bool isU);
  void SetJumpCount(int count) { m_JumpCount = count; }
  // True when a collider on groundLayers overlaps the point.
  bool GroundCheck(glm::vec2 from) const;
  // End-of-level reactions (called by the controller's game over).
  void Success();
  void Failed();

  // The body and its box collider, found on first use.
  engine::Rigidbody2D* Rig();
  engine::BoxCollider2D* C2D();
  // The body's vertical velocity (0 without a body).
  float SpeedY();
  bool CanControl() const { return canControl; }
  void SetCanControl(bool value) { canControl = value; }
  bool IsGrounded() const { return m_IsGrounded; }
  void SetIsGrounded(bool value) { m_IsGrounded = value; }
  float AimSpeed() const { return m_AimSpeed; }
  void SetAimSpeed(float value) { m_AimSpeed = value; }
  float MoveSpeed() const { return m_MoveSpeed; }
  void SetMoveSpeed(float value) { m_MoveSpeed = value; }

  // Told by the game controller at every state change and level load (and read from
  // PlayState when the mover is created): movers walk and jump only while the game is
  // played.
  void SetInGame(bool inGame) { inGame_ = inGame; }
  bool inGame() const { return inGame_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void PlaceProbes();
  bool TestGround() const;
  // The game flow as PlayState (the component implementing it), found on first need.
  const PlayState* Play();
  bool inGame_ = false;
  engine::Ref<engine::Component> play_;
};
