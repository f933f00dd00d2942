/*
 * Ties the trigger to the jump hook of the controller's current unit.
 */
#include "game/scripting/TriggerOnUnitJump.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"

engine::VoidEvent* TriggerOnUnitJump::SourceHook(engine::Ref<engine::Object>& owner) {
  GameCtrl* ctrl = GameCtrl::Instance();
  UnitMovement* unit = ctrl ? ctrl->curUnit.get() : nullptr;
  if (!unit) return nullptr;
  // The unit is held as owner because curUnit may name another one by the time the listener is
  // removed.
  owner = unit;
  return &unit->m_OnJump;
}

void TriggerOnUnitJump::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerOnUnitJump, TriggerBase>("TriggerOnUnitJump");
}
