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
  auto& r = engine::TypeRegistry::Instance();
  r.RegisterEnum<EGameState>("EGameState", {{"None", EGameState::None},
                                            {"Menu", EGameState::Menu},
                                            {"Game", EGameState::Game},
                                            {"GameOver", EGameState::GameOver}});
  GameLevel::RegisterType(r);
  GameCtrl::RegisterType(r);
  OpenViewEdges::RegisterType(r);
  KeepInView::RegisterType(r);
  CaptionColor::RegisterType(r);
  UnitFullJumps::RegisterType(r);
}
