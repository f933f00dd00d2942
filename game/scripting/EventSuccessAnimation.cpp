/*
 * Plays a three-part tween on the current unit: a hop, a spin and a descent. Init stores the
 * target position and the unit's transform, and Jump starts the chain, in which the completion of
 * one tween starts the next. With the default times it lasts 0.2 + 0.3 + 1 = 1.5 seconds.
 */
#include "game/scripting/EventSuccessAnimation.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"
#include "game/flow/GameLevel.h"

namespace {

constexpr float kJumpPower = 1.f;  // world units of hop height
constexpr int kJumpCount = 1;

}  // namespace

void EventSuccessAnimation::Init() {
  GameCtrl* ctrl = GameCtrl::Instance();
  if (!ctrl) return;
  // Without a current level the target becomes the world origin. Without a unit, unitTsf is null
  // and Jump takes its warning path even though Init ran.
  targetPos = ctrl->curGameLevel ? ctrl->curGameLevel->GetTargetPos() : glm::vec3(0.f);
  unitTsf = ctrl->curUnit ? ctrl->curUnit->transform() : nullptr;
}

void EventSuccessAnimation::Jump() {
  if (!unitTsf) {
    engine::Log::Warning("EventSuccessAnimation on {}: Jump called before Init; nothing to animate",
                         gameObject()->Path());
    return;
  }
  // The callback holds a Ref and tests it, because the component may be gone when the tween ends;
  // the chain then stops there.
  engine::Ref<EventSuccessAnimation> self(this);
  // With targetPos (4, 2, 0) and the default jump the hop lands at (4, 3, 0), and Down later
  // covers the remaining unit.
  engine::Tweens::DOJump(unitTsf.get(), targetPos + jump, kJumpPower, kJumpCount, jiumpTime)
      .OnComplete([self] {
        if (self) self->Rot();
      });
}

void EventSuccessAnimation::Rot() {
  if (!unitTsf) return;
  engine::Ref<EventSuccessAnimation> self(this);
  // A shortest-way rotation to 360 degrees would not visibly turn; this mode makes the full turn.
  engine::Tweens::DORotate(unitTsf.get(), {0.f, 0.f, 360.f}, rotTime,
                           engine::RotateMode::FastBeyond360)
      .OnComplete([self] {
        if (self) self->Down();
      });
}

void EventSuccessAnimation::Down() {
  if (unitTsf) engine::Tweens::DOMove(unitTsf.get(), targetPos, downTime);
}

void EventSuccessAnimation::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventSuccessAnimation, engine::Behaviour>("EventSuccessAnimation")
      .Field("targetPos", &EventSuccessAnimation::targetPos)
      .Field("jump", &EventSuccessAnimation::jump)
      .Field("jiumpTime", &EventSuccessAnimation::jiumpTime)
      .Field("downTime", &EventSuccessAnimation::downTime)
      .Field("rotTime", &EventSuccessAnimation::rotTime)
      .Field("unitTsf", &EventSuccessAnimation::unitTsf)
      .Method("Init", &EventSuccessAnimation::Init)
      .Method("Jump", &EventSuccessAnimation::Jump)
      .Method("Rot", &EventSuccessAnimation::Rot)
      .Method("Down", &EventSuccessAnimation::Down);
}
