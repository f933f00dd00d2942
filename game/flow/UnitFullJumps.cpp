/*
 * Switches a flag on the current player unit on while enabled and off again when disabled.
 */
#include "game/flow/UnitFullJumps.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"

void UnitFullJumps::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<UnitFullJumps, engine::Behaviour>("UnitFullJumps");
}

void UnitFullJumps::OnEnable() {
  GameCtrl* ctrl = GameCtrl::Instance();
  UnitMovement* unit = ctrl ? ctrl->curUnit.get() : nullptr;
  if (!unit) {
    engine::Log::Warning("UnitFullJumps on '{}': no player unit; its jumps are left as they are",
                         gameObject()->Path());
    return;
  }
  unit_.Reset(unit);
  unit->m_FullJumps = true;
}

void UnitFullJumps::OnDisable() {
  // Acts on the unit remembered by OnEnable, not on whichever one is current now; if none was
  // found then, there is nothing to undo.
  if (BaseMovement* unit = unit_.get()) unit->m_FullJumps = false;
  unit_ = nullptr;
}
