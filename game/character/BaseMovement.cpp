/*
 * Turns movement requests into body velocity in two stages. Move only stores a signed target
 * speed, which FixedUpdate writes to the body at the next physics step, while Jump sets the
 * vertical velocity at once. FixedUpdate then tests the ground, and that result together with the
 * jump count decides whether the next Jump is accepted. Gravity follows the same cycle: Jump
 * selects the rising scale, and an early release or the top of the arc brings back the falling
 * one.
 */
#include "game/character/BaseMovement.h"

#include <algorithm>
#include <cmath>

#include "core/SoundManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/character/PlayState.h"

namespace {

// Without a SoundManager the sound is skipped, so movers also work in scenes that have none.
void PlaySoundOnce(const char* clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio(clip, false, 1.f);
}

}  // namespace

engine::Rigidbody2D* BaseMovement::Rig() {
  if (!m_Rig) m_Rig = GetComponent<engine::Rigidbody2D>();
  return m_Rig.get();
}

engine::BoxCollider2D* BaseMovement::C2D() {
  if (!m_C2d) m_C2d = GetComponent<engine::BoxCollider2D>();
  return m_C2d.get();
}

float BaseMovement::SpeedY() {
  engine::Rigidbody2D* rig = Rig();
  return rig ? rig->velocity().y : 0.f;
}

void BaseMovement::Start() { PlaceProbes(); }

// The probes go to the bottom corners of the box, 0.1 below it. The collider's
// horizontal offset and the object's scale are deliberately not applied: level data
// was laid out against exactly this placement.
void BaseMovement::PlaceProbes() {
  if (!groundCheckLeft || !groundCheckRight) return;
  engine::BoxCollider2D* box = C2D();
  if (!box) return;
  const glm::vec3 position = transform()->position();
  const glm::vec2 size = box->size();
  const glm::vec2 offset = box->offset();
  // With position.y 2, size.y 1 and offset.y 0.25 the probes sit at 2 - 0.5 + 0.25 - 0.1 = 1.65.
  const float probeY = position.y - size.y * 0.5f + offset.y - 0.1f;
  groundCheckLeft->SetPosition({position.x - size.x * 0.5f, probeY, 0.f});
  groundCheckRight->SetPosition({position.x + size.x * 0.5f, probeY, 0.f});
}

void BaseMovement::Update() {
  // Uses the requested speed, not the measured one, so a character pushing against a wall still
  // counts as walking. The vertical limit rules out jumps and falls.
  const bool walking = std::fabs(SpeedY()) < 0.2f && std::fabs(m_AimSpeed) > 0.2f;
  m_Moving.Invoke(walking);
}

void BaseMovement::FixedUpdate() {
  engine::Rigidbody2D* rig = Rig();
  if (rig) {
    // The cap works in both directions: a fall at -30 becomes -24, and a take-off speed above 24
    // would be cut at the next step too.
    const float vy = std::clamp(rig->velocity().y, -MAX_DROP_SPEED, MAX_DROP_SPEED);
    // The horizontal part is replaced at every step, so a sideways push from elsewhere lasts only
    // until the next one.
    rig->set_velocity({m_AimSpeed, vy});
  }
  m_IsGrounded = TestGround();
  // After a jump at 5.0 s the count stays until game time passes 5.1 s. The initial lowest() value
  // lets the first ground contact reset it immediately.
  if (m_IsGrounded && static_cast<float>(engine::Time::time()) > m_LastJumpTime + kJumpResetDelay) {
    m_CurrentJumpCount = 0;
  }
  // Ends the rising phase at the top of the arc. m_FullJumps does not block this call, as it holds
  // the rising scale only while the vertical speed is above 0.
  if (rig && rig->gravityScale() == m_GravityScaleU && SpeedY() <= 0.f) SwitchGravityScale(false);
}

bool BaseMovement::TestGround() const {
  // One probe on ground is enough, so a character standing half over a ledge is still grounded.
  // Unless both probes are set, the object's own position is tested.
  if (groundCheckLeft && groundCheckRight) {
    const glm::vec3 left = groundCheckLeft->position();
    const glm::vec3 right = groundCheckRight->position();
    return GroundCheck({left.x, left.y}) || GroundCheck({right.x, right.y});
  }
  const glm::vec3 own = transform()->position();
  return GroundCheck({own.x, own.y});
}

bool BaseMovement::GroundCheck(glm::vec2 from) const {
  return engine::Physics2D::OverlapPoint(from, groundLayers) != nullptr;
}

void BaseMovement::Awake() {
  if (const PlayState* play = Play()) inGame_ = play->IsPlaying();
}

const PlayState* BaseMovement::Play() {
  // The cache holds a Component, so the interface is cast on the way in and back on the way out.
  // While no PlayState is found, each call looks again.
  if (!play_) play_.Reset(dynamic_cast<engine::Component*>(PlayState::Current()));
  return dynamic_cast<const PlayState*>(play_.get());
}

void BaseMovement::Move(float speedR) {
  if ((speedR != 0.f && !inGame_) || !canControl) return;
  // The level's setting is read at every move, as a level may be swapped in under it.
  if (const PlayState* play = Play(); play && play->IsContrary()) speedR = -speedR;
  // At move speed 8, an input of 0.5 gives 4, or -4 in a contrary level. The flip comes first, so
  // the facing below matches the real direction.
  m_AimSpeed = m_MoveSpeed * std::clamp(speedR, -1.f, 1.f);
  // A stop keeps the last facing. The scale is replaced, not multiplied, so any other local scale
  // is lost.
  if (speedR != 0.f) transform()->SetLocalScale({speedR > 0.f ? 1.f : -1.f, 1.f, 1.f});
}

void BaseMovement::Jump() {
  if (!inGame_ || !canControl) return;
  // No first jump from the air: walking off a ledge allows no jump until landing.
  if (!m_IsGrounded && m_CurrentJumpCount == 0) return;
  // With m_JumpCount 2, the ground jump raises the count to 1, one air jump raises it to 2, and a
  // third is refused until landing.
  if (m_CurrentJumpCount >= m_JumpCount) return;
  ++m_CurrentJumpCount;
  m_OnJump.Invoke();
  SwitchGravityScale(true);
  if (engine::Rigidbody2D* rig = Rig()) rig->set_velocity({rig->velocity().x, m_JumpSpeed});
  m_LastJumpTime = static_cast<float>(engine::Time::time());
}

void BaseMovement::SwitchGravityScale(bool isU) {
  if (!isU && m_FullJumps && SpeedY() > 0.f) return;
  if (engine::Rigidbody2D* rig = Rig())
    rig->set_gravityScale(isU ? m_GravityScaleU : m_GravityScaleD);
}

void BaseMovement::Success() {
  m_OnSuccess.Invoke();
  PlaySoundOnce("Success");
}

void BaseMovement::Failed() {
  PlaySoundOnce("Failed");
  m_OnFailed.Invoke();
}

void BaseMovement::RegisterType(engine::TypeRegistry& registry) {
  // inGame_ and play_ are not registered; Awake, SetInGame and Play fill them at run time.
  registry.Register<BaseMovement, engine::Behaviour>("BaseMovement")
      .Field("canControl", &BaseMovement::canControl)
      .Field("groundCheckLeft", &BaseMovement::groundCheckLeft)
      .Field("groundCheckRight", &BaseMovement::groundCheckRight)
      .Field("groundLayers", &BaseMovement::groundLayers)
      .Field("circleCollider2D", &BaseMovement::circleCollider2D)
      .Field("m_C2d", &BaseMovement::m_C2d)
      .Field("m_MoveSpeed", &BaseMovement::m_MoveSpeed)
      .Field("m_JumpSpeed", &BaseMovement::m_JumpSpeed)
      .Field("m_JumpCount", &BaseMovement::m_JumpCount)
      .Field("m_GravityScaleU", &BaseMovement::m_GravityScaleU)
      .Field("m_GravityScaleD", &BaseMovement::m_GravityScaleD)
      .Field("m_FullJumps", &BaseMovement::m_FullJumps)
      .Field("m_OnJump", &BaseMovement::m_OnJump)
      .Field("m_Moving", &BaseMovement::m_Moving)
      .Field("m_OnSuccess", &BaseMovement::m_OnSuccess)
      .Field("m_OnFailed", &BaseMovement::m_OnFailed)
      .Field("m_Rig", &BaseMovement::m_Rig)
      .Field("m_AimSpeed", &BaseMovement::m_AimSpeed)
      .Field("m_IsGrounded", &BaseMovement::m_IsGrounded)
      .Field("m_CurrentJumpCount", &BaseMovement::m_CurrentJumpCount)
      .Field("m_LastJumpTime", &BaseMovement::m_LastJumpTime)
      .Method("Move", &BaseMovement::Move)
      .Method("Jump", &BaseMovement::Jump)
      .Method("SwitchGravityScale", &BaseMovement::SwitchGravityScale)
      .Method("SetJumpCount", &BaseMovement::SetJumpCount)
      .Method("Success", &BaseMovement::Success)
      .Method("Failed", &BaseMovement::Failed);
}
