/*
 * Passes a control flag to the controller's current unit, from a hook or from Start with
 * mCanControl. Without a controller or unit it does nothing.
 */
#include "game/scripting/EventSetUnitCanControl.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"

void EventSetUnitCanControl::SetCanControl(bool canControl) {
  GameCtrl* ctrl = GameCtrl::Instance();
  if (UnitMovement* unit = ctrl ? ctrl->curUnit.get() : nullptr) {
    // The stop must come before control is taken, because a unit without control ignores moves.
    if (!canControl) unit->Move(0.f);
    unit->SetCanControl(canControl);
  }
}

void EventSetUnitCanControl::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventSetUnitCanControl, engine::Behaviour>("EventSetUnitCanControl")
      .Field("mCanControl", &EventSetUnitCanControl::mCanControl)
      .Method("SetCanControl", &EventSetUnitCanControl::SetCanControl);
}
