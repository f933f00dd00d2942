#include "game/scripting/EventUnitCtrl.h"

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
