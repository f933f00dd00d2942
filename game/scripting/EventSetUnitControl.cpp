/*
 * Enables or disables two components of a unit separately, one for movement and one for animation.
 * The bool methods choose between the enable and disable methods, which get their component from
 * Mover and UnitAnim. Those two fill an empty reference from the current unit and keep it, so
 * Start normally settles which unit this component acts on.
 */
#include "game/scripting/EventSetUnitControl.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/character/BaseMovement.h"
#include "game/character/UnitAnimation.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"

void EventSetUnitControl::Start() {
  Movment(mEnable);
  Animation(mEnable);
}

void EventSetUnitControl::Movment(bool enable) {
  if (enable) {
    EnableMovment();
  } else {
    DisableMovement();
  }
}

void EventSetUnitControl::EnableMovment() {
  // With no mover set and no current unit to take, the call does nothing and logs nothing.
  if (BaseMovement* mover = Mover()) mover->set_enabled(true);
}

void EventSetUnitControl::DisableMovement() {
  if (BaseMovement* mover = Mover()) mover->set_enabled(false);
}

void EventSetUnitControl::Animation(bool enable) {
  if (enable) {
    EnableAnimation();
  } else {
    DisableAnimation();
  }
}

void EventSetUnitControl::EnableAnimation() {
  if (UnitAnimation* anim = UnitAnim()) anim->set_enabled(true);
}

void EventSetUnitControl::DisableAnimation() {
  if (UnitAnimation* anim = UnitAnim()) anim->set_enabled(false);
}

BaseMovement* EventSetUnitControl::Mover() {
  if (!movent.get()) {
    GameCtrl* ctrl = GameCtrl::Instance();
    // The result is stored in movent, so a later change of curUnit is not followed while this
    // reference still resolves. Without a unit it stays empty and the next call looks again.
    if (ctrl && ctrl->curUnit.get()) movent = ctrl->curUnit.get();
  }
  return movent.get();
}

UnitAnimation* EventSetUnitControl::UnitAnim() {
  if (!animation.get()) {
    GameCtrl* ctrl = GameCtrl::Instance();
    UnitMovement* unit = ctrl ? ctrl->curUnit.get() : nullptr;
    // This searches from the current unit, not from movent, so a movent set in the template does
    // not decide which animation is found.
    if (unit) animation = unit->gameObject()->GetComponentInChildren<UnitAnimation>(true);
  }
  return animation.get();
}

void EventSetUnitControl::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventSetUnitControl, engine::Behaviour>("EventSetUnitControl")
      .Field("movent", &EventSetUnitControl::movent)
      .Field("animation", &EventSetUnitControl::animation)
      .Field("mEnable", &EventSetUnitControl::mEnable)
      .Method("Movment", &EventSetUnitControl::Movment)
      .Method("EnableMovment", &EventSetUnitControl::EnableMovment)
      .Method("DisableMovement", &EventSetUnitControl::DisableMovement)
      .Method("Animation", &EventSetUnitControl::Animation)
      .Method("EnableAnimation", &EventSetUnitControl::EnableAnimation)
      .Method("DisableAnimation", &EventSetUnitControl::DisableAnimation);
}
