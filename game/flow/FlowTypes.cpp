/*
 * Enters the flow's state enumeration and component classes into the shared type registry. A
 * static flag lets the first call do the work and turns every later one into a no-op.
 */
#include "game/flow/FlowTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/flow/CaptionColor.h"
#include "game/flow/GameCtrl.h"
#include "game/flow/GameLevel.h"
#include "game/flow/KeepInView.h"
#include "game/flow/OpenViewEdges.h"
#include "game/flow/UnitFullJumps.h"

void RegisterFlowTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& registry = engine::TypeRegistry::Instance();
  // ToString in EGameState.cpp spells the same names; a new state needs an entry in both.
  registry.RegisterEnum<EGameState>("EGameState", {{"None", EGameState::None},
                                                   {"Menu", EGameState::Menu},
                                                   {"Game", EGameState::Game},
                                                   {"GameOver", EGameState::GameOver}});
  GameLevel::RegisterType(registry);
  GameCtrl::RegisterType(registry);
  OpenViewEdges::RegisterType(registry);
  KeepInView::RegisterType(registry);
  CaptionColor::RegisterType(registry);
  UnitFullJumps::RegisterType(registry);
}
