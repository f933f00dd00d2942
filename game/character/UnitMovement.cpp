/*
 * Adds player steering from keyboard, pad and right mouse button to the base mover. Each Update
 * turns the held direction inputs into one Move request and jump presses and releases into calls
 * on the base, then runs the base step. NPCs and phones skip the reading and go straight to that
 * step. The press times kept between frames settle which direction wins when both are held.
 */
#include "game/character/UnitMovement.h"

#include "core/ComfortSettings.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "ui/FocusNavigator.h"

namespace {

constexpr int kRightMouseButton = 1;

}  // namespace

bool UnitMovement::HasKeyboard() {
  const engine::RuntimePlatform platform = engine::Application::platform();
  return platform != engine::RuntimePlatform::Android &&
         platform != engine::RuntimePlatform::IPhonePlayer;
}

void UnitMovement::Update() {
  // ReadKeyboard returns false only outside the game, and then the base Update is skipped as well.
  // While steering is blocked it returns true, so the base keeps running.
  if (HasKeyboard() && !isNpc && !ReadKeyboard()) return;
  BaseMovement::Update();
}

bool UnitMovement::ReadKeyboard() {
  if (!inGame()) return false;
  if (!FocusNavigator::SteeringAllowed()) {
    if (!steeringBlocked_) Move(0.f);  // once: a touch button may still steer under it
    steeringBlocked_ = true;
    // Forgetting the press times makes a key that is still held when steering returns count as
    // newly pressed.
    prevLTime = prevRTime = -1.f;
    return true;
  }
  steeringBlocked_ = false;
  Move(ReadDirection(static_cast<float>(engine::Time::time())));
  ReadJumpKeys();
  return true;
}

// The direction pressed later wins; both pressed in the same frame give 0.
float UnitMovement::ReadDirection(float now) {
  using engine::Input;
  // A press time of -1 means not held. Left held since 1.0 gives -1; pressing right at 1.5 gives
  // 1, as 1.5 > 1.0. Once right is released its time goes back to -1, and left wins again from the
  // next frame.
  float direction = 0.f;
  if (Input::GetKey(ComfortSettings::BoundKey(ComfortAction::Left, m_Left0)) ||
      Input::GetKey(m_Left1) || Input::GetKey(ComfortSettings::BoundPad(ComfortAction::Left))) {
    if (prevLTime < 0.f) prevLTime = now;
    direction = prevLTime > prevRTime ? -1.f : 0.f;
  } else {
    prevLTime = -1.f;
  }
  if (Input::GetKey(ComfortSettings::BoundKey(ComfortAction::Right, m_Right0)) ||
      Input::GetKey(m_Right1) || Input::GetKey(ComfortSettings::BoundPad(ComfortAction::Right))) {
    if (prevRTime < 0.f) prevRTime = now;
    // Assigns only when right is the later press; otherwise the result of the left branch stands.
    if (prevRTime > prevLTime) direction = 1.f;
  } else {
    prevRTime = -1.f;
  }
  return direction;
}

void UnitMovement::ReadJumpKeys() {
  using engine::Input;
  // Looked up every frame rather than cached. m_Jump1 goes through the binding as m_Left0 and
  // m_Right0 do, while the other three jump keys are read as they are.
  const std::string mainJumpKey = ComfortSettings::BoundKey(ComfortAction::Jump, m_Jump1);
  const std::string padJump = ComfortSettings::BoundPad(ComfortAction::Jump);
  const bool down = Input::GetKeyDown(mainJumpKey) || Input::GetKeyDown(m_Jump0) ||
                    Input::GetKeyDown(m_Jump2) || Input::GetKeyDown(m_Jump3) ||
                    Input::GetKeyDown(padJump) || Input::GetMouseButtonDown(kRightMouseButton);
  // Presses are handled before releases, so a tap that begins and ends within one frame still
  // calls Jump first. GetKeyDown reports only the press itself, so holding the key does not ask
  // for more jumps.
  if (down) Jump();
  const bool up = Input::GetKeyUp(mainJumpKey) || Input::GetKeyUp(m_Jump0) ||
                  Input::GetKeyUp(m_Jump2) || Input::GetKeyUp(m_Jump3) ||
                  Input::GetKeyUp(padJump) || Input::GetMouseButtonUp(kRightMouseButton);
  if (up) SwitchGravityScale(false);
}

void UnitMovement::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<UnitMovement, BaseMovement>("UnitMovement")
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
