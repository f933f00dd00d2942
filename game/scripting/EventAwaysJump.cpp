/*
 * Drives repeated jump attempts through the engine scheduler. The controller and its unit are
 * looked up at each attempt, so a changed curUnit is followed without restarting the calls.
 */
#include "game/scripting/EventAwaysJump.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Scheduler.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"

void EventAwaysJump::Jump() {
  engine::Scheduler* scheduler = engine::Scheduler::Current();
  if (!scheduler) return;
  // The call is registered with this component as its owner, which lets StopJump cancel by `this`
  // alone.
  scheduler->InvokeRepeating(this, kCallName, 0.f, kJumpPeriod, [this] { CallJump(); });
}

void EventAwaysJump::CallJump() {
  GameCtrl* ctrl = GameCtrl::Instance();
  // Without a controller or unit the attempt is skipped, but the repetition goes on.
  if (UnitMovement* unit = ctrl ? ctrl->curUnit.get() : nullptr) unit->Jump();
}

void EventAwaysJump::StopJump() {
  if (engine::Scheduler* scheduler = engine::Scheduler::Current()) scheduler->CancelInvoke(this);
}

void EventAwaysJump::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventAwaysJump, engine::Behaviour>("EventAwaysJump")
      .Method("Jump", &EventAwaysJump::Jump)
      .Method("CallJump", &EventAwaysJump::CallJump)
      .Method("StopJump", &EventAwaysJump::StopJump);
}
