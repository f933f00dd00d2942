/*
 * Relays move and jump requests from hooks to whichever unit the controller holds at that moment.
 * It keeps no state of its own, and without a controller or unit a request is dropped silently.
 */
#include "game/scripting/EventUnitCtrl.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"

namespace {

UnitMovement* CurrentUnit() {
  GameCtrl* ctrl = GameCtrl::Instance();
  return ctrl ? ctrl->curUnit.get() : nullptr;
}

}  // namespace

void EventUnitCtrl::Move(int move) {
  if (UnitMovement* unit = CurrentUnit()) unit->Move(static_cast<float>(move));
}

void EventUnitCtrl::Jump() {
  if (UnitMovement* unit = CurrentUnit()) unit->Jump();
}

void EventUnitCtrl::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventUnitCtrl, engine::Behaviour>("EventUnitCtrl")
      .Method("Move", &EventUnitCtrl::Move)
      .Method("Jump", &EventUnitCtrl::Jump);
}
