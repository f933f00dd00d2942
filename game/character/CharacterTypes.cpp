#include "game/character/CharacterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/character/BaseMovement.h"
#include "game/character/CameraConfiner.h"
#include "game/character/FollowCamera.h"
#include "game/character/GameCamera.h"
#include "game/character/GameCameraTS.h"
#include "game/character/GameOrientation.h"
#include "game/character/UnitAnimation.h"
#include "game/character/UnitAudioCtrl.h"
#include "game/character/UnitMovement.h"

namespace {

void RegisterMovementTypes(engine::TypeRegistry& r) {
  r.Register<BaseMovement, engine::Behaviour>("BaseMovement")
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
  r.Register<UnitMovement, BaseMovement>("UnitMovement")
      .Field("isNpc", &UnitMovement::isNpc)
      .Field("m_Left0", &UnitMovement::m_Left0)
      .Field("m_Left1", &UnitMovement::m_Left1)
      .Field("m_Right0", &UnitMovement::m_Right0)
      .Field("m_Right1", &UnitMovement::m_Right1)
      .Field("m_Jump0", &UnitMovement::m_Jump0)
      .Field("m_Jump1", &UnitMovement::m_Jump1)
      .Field("m_Jump2", &UnitMovement::m_Jump2)
      .Field("m_Jump3", &UnitMovement::m_Jump3)
      .Field("prevLTime", &UnitMovement::prevLTime)
      .Field("prevRTime", &UnitMovement::prevRTime)
      .Field("dragObject", &UnitMovement::dragObject);
}

void RegisterUnitTypes(engine::TypeRegistry& r) {
  r.Register<UnitAnimation, engine::Behaviour>("UnitAnimation")
      .Field("deathEffect", &UnitAnimation::deathEffect)
      .Field("m_MovingKey", &UnitAnimation::m_MovingKey)
      .Field("m_JumpingKey", &UnitAnimation::m_JumpingKey)
      .Field("m_SpeedYKey", &UnitAnimation::m_SpeedYKey)
      .Field("m_AttackingKey", &UnitAnimation::m_AttackingKey)
      .Field("m_Ani", &UnitAnimation::m_Ani)
      .Field("m_Movement", &UnitAnimation::m_Movement)
      .Method("Kill", &UnitAnimation::Kill);
  r.Register<UnitAudioCtrl, engine::Behaviour>("UnitAudioCtrl")
      .Field("unitAudioObj", &UnitAudioCtrl::unitAudioObj)
      .Field("rate", &UnitAudioCtrl::rate)
      .Field("durTime", &UnitAudioCtrl::durTime)
      .Method("UpdateAudio", &UnitAudioCtrl::UpdateAudio);
}

void RegisterCameraTypes(engine::TypeRegistry& r) {
  r.RegisterEnum<GameOrientation>("GameOrientation",
                                  {{"Portrait", GameOrientation::Portrait}, {"Landscape", GameOrientation::Landscape}});
  r.Register<CameraConfiner, engine::Behaviour>("CameraConfiner")
      .Field("composite", &CameraConfiner::composite)
      .Field("boxCenter", &CameraConfiner::boxCenter)
      .Field("boxSize", &CameraConfiner::boxSize);
  r.Register<FollowCamera, engine::Behaviour>("FollowCamera")
      .Field("target", &FollowCamera::target)
      .Field("confiner", &FollowCamera::confiner)
      .Method("Follow", &FollowCamera::Follow);
  r.Register<GameCamera, engine::Behaviour>("GameCamera")
      .Field("gameOrientation", &GameCamera::gameOrientation)
      .Field("lightCamera", &GameCamera::lightCamera)
      .Field("curCamera", &GameCamera::curCamera)
      .Field("width", &GameCamera::width)
      .Field("height", &GameCamera::height)
      .Field("rate", &GameCamera::rate)
      .Field("sizeMin", &GameCamera::sizeMin)
      .Field("sizeMax", &GameCamera::sizeMax)
      .Field("rateMin", &GameCamera::rateMin)
      .Field("rateMax", &GameCamera::rateMax)
      .Field("leftCenterPos", &GameCamera::leftCenterPos)
      .Field("rightCenterPos", &GameCamera::rightCenterPos)
      .Field("topCenterPos", &GameCamera::topCenterPos)
      .Field("bottomCenterPos", &GameCamera::bottomCenterPos)
      .Field("cameraSize", &GameCamera::cameraSize)
      .Method("SetCameraSize", &GameCamera::SetCameraSize)
      .Method("SetLeftRightPos", &GameCamera::SetLeftRightPos);
  r.Register<GameCameraTS, engine::Behaviour>("GameCameraTS")
      .Field("cvc", &GameCameraTS::cvc)
      .Field("lightCamera", &GameCameraTS::lightCamera)
      .Field("curCamera", &GameCameraTS::curCamera)
      .Field("width", &GameCameraTS::width)
      .Field("height", &GameCameraTS::height)
      .Field("rate", &GameCameraTS::rate)
      .Field("sizeMin", &GameCameraTS::sizeMin)
      .Field("sizeMax", &GameCameraTS::sizeMax)
      .Field("rateMin", &GameCameraTS::rateMin)
      .Field("rateMax", &GameCameraTS::rateMax)
      .Field("leftCenterPos", &GameCameraTS::leftCenterPos)
      .Field("rightCenterPos", &GameCameraTS::rightCenterPos)
      .Field("topCenterPos", &GameCameraTS::topCenterPos)
      .Field("bottomCenterPos", &GameCameraTS::bottomCenterPos)
      .Method("SetCameraSize", &GameCameraTS::SetCameraSize)
      .Method("SetLeftRightPos", &GameCameraTS::SetLeftRightPos);
}

}  // namespace

void RegisterCharacterTypes() {
  engine::TypeRegistry& r = engine::TypeRegistry::Instance();
  RegisterMovementTypes(r);
  RegisterUnitTypes(r);
  RegisterCameraTypes(r);
}
