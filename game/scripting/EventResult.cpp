/*
 * Carries a level's outcome from Result to GameCtrl::GameOver. A win runs through Win, Jump and
 * Init, and then Down once the hop is complete; a loss goes to the controller directly. Init fills
 * targetPos and unitTsf, which Jump, Rot and Down share. The steps are registered as methods too,
 * and calling Win, Lose or Down directly bypasses the once-per-attempt check in Result.
 */
#include "game/scripting/EventResult.h"

#include "core/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/character/UnitAnimation.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"
#include "game/flow/GameLevel.h"

namespace {

constexpr float kJumpPower = 1.f;  // world units of hop height
constexpr int kJumpCount = 1;

}  // namespace

void EventResult::Result(bool result) {
  GameCtrl* ctrl = GameCtrl::Instance();
  if (!ctrl) return;
  if (!ctrl->DecideAttempt(result)) return;  // a level ends only once
  ctrl->SetGameState(EGameState::GameOver);
  UnitMovement* unit = ctrl->curUnit.get();
  // The unit may be riding a moving platform.
  if (unit) unit->transform()->SetParent(nullptr, true);
  if (!result) {
    Lose();
    return;
  }
  if (unit) {
    unit->Move(0.f);
    if (engine::Rigidbody2D* rig = unit->Rig()) {
      // Being kinematic takes the body out of gravity's pull, but a leftover velocity would still
      // carry it along, so the velocity is cleared as well.
      rig->set_velocity({0.f, 0.f});
      rig->set_bodyType(engine::RigidbodyType2D::Kinematic);
    }
    unit->canControl = false;
  }
  Win();
}

void EventResult::Win() {
  engine::Log::Info("you win");
  Jump();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio("Hei", false, 1.f);
}

void EventResult::Lose() {
  engine::Log::Info("you lose");
  if (GameCtrl* ctrl = GameCtrl::Instance()) ctrl->GameOver(false, true);
}

void EventResult::Init() {
  GameCtrl* ctrl = GameCtrl::Instance();
  if (!ctrl) return;
  // Without a level the target falls back to the world origin; without a unit animation unitTsf
  // becomes null, which Jump takes as nothing to hop.
  targetPos = ctrl->curGameLevel ? ctrl->curGameLevel->GetTargetPos() : glm::vec3(0.f);
  unitTsf = ctrl->curUnitAnimation ? ctrl->curUnitAnimation->transform() : nullptr;
}

void EventResult::Jump() {
  Init();
  if (!unitTsf) {
    // Nothing to animate; the level must still end.
    engine::Log::Warning("EventResult on {}: no unit animation to hop; ending the level at once",
                         gameObject()->Path());
    Down();
    return;
  }
  engine::Ref<EventResult> self(this);
  // With a target of (5, 1, 0) and the default offsets the hop lands at (5, 3, 0), and Down then
  // settles the visual at (5.09, 1.2, 0). The end of the level hangs on this callback, which runs
  // Down only if the component still exists.
  engine::Tweens::DOJump(unitTsf.get(), targetPos + jump, kJumpPower, kJumpCount, jiumpTime)
      .OnComplete([self] {
        if (self) self->Down();
      });
}

void EventResult::Down() {
  // A null unitTsf skips just the settling move; GameOver is still called, which Jump's early exit
  // relies on.
  if (unitTsf) engine::Tweens::DOMove(unitTsf.get(), targetPos + down, downTime);
  if (GameCtrl* ctrl = GameCtrl::Instance()) ctrl->GameOver(true, true);
}

void EventResult::Rot() {
  // Rot does not call Init itself, so unitTsf must already be set; otherwise it returns without
  // going on to Down.
  if (!unitTsf) return;
  engine::Ref<EventResult> self(this);
  // 720 degrees about z are two full turns. FastBeyond360 plays them out, while the short way of
  // Fast would cancel them.
  engine::Tweens::DORotate(unitTsf.get(), {0.f, 0.f, 720.f}, rotTime,
                           engine::RotateMode::FastBeyond360)
      .OnComplete([self] {
        if (self) self->Down();
      });
}

void EventResult::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventResult, engine::Behaviour>("EventResult")
      .Field("targetPos", &EventResult::targetPos)
      .Field("jump", &EventResult::jump)
      .Field("down", &EventResult::down)
      .Field("jiumpTime", &EventResult::jiumpTime)
      .Field("downTime", &EventResult::downTime)
      .Field("rotTime", &EventResult::rotTime)
      .Field("unitTsf", &EventResult::unitTsf)
      .Method("Result", &EventResult::Result)
      .Method("Win", &EventResult::Win)
      .Method("Lose", &EventResult::Lose)
      .Method("Init", &EventResult::Init)
      .Method("Jump", &EventResult::Jump)
      .Method("Rot", &EventResult::Rot)
      .Method("Down", &EventResult::Down);
}
