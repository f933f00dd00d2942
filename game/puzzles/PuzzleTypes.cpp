#include "game/puzzles/PuzzleTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/puzzles/AdjustPosition.h"
#include "game/puzzles/BrickPrice.h"
#include "game/puzzles/BrokenBrick.h"
#include "game/puzzles/DragClock.h"
#include "game/puzzles/DragObject.h"
#include "game/puzzles/DragObjectAdvance.h"
#include "game/puzzles/DragObjectY.h"
#include "game/puzzles/DrawPlanks.h"
#include "game/puzzles/EAdjustPosition.h"
#include "game/puzzles/GizmosSphere.h"
#include "game/puzzles/L4Button.h"
#include "game/puzzles/L9ClickButton.h"
#include "game/puzzles/LNumber.h"
#include "game/puzzles/LTime.h"
#include "game/puzzles/L_3Ice.h"
#include "game/puzzles/L_3IceItem.h"
#include "game/puzzles/L_Puzzle.h"
#include "game/puzzles/MoreTime.h"
#include "game/puzzles/ShakePhoneLevelCtrl.h"
#include "game/puzzles/ShakePhoneLevelItem.h"
#include "game/puzzles/ViewEdgeWall.h"

namespace {

void RegisterDragTypes(engine::TypeRegistry& r) {
  DragObjectBase::RegisterType(r);
  DragObject::RegisterType(r);
  DragObjectY::RegisterType(r);
  DragObjectAdvance::RegisterType(r);
  DragClock::RegisterType(r);
}

void RegisterLockTypes(engine::TypeRegistry& r) {
  L4Button::RegisterType(r);
  L9ClickButton::RegisterType(r);
  LNumber::RegisterType(r);
  LTime::RegisterType(r);
}

void RegisterTimedTypes(engine::TypeRegistry& r) {
  L_3IceItem::RegisterType(r);
  L_3Ice::RegisterType(r);
  MoreTime::RegisterType(r);
  ShakePhoneLevelItem::RegisterType(r);
  ShakePhoneLevelCtrl::RegisterType(r);
  L_Puzzle::RegisterType(r);
}

void RegisterPropTypes(engine::TypeRegistry& r) {
  BrickPrice::RegisterType(r);
  BrokenBrick::RegisterType(r);
  r.RegisterEnum<EAdjustPosition>("EAdjustPosition", {{"TOP", EAdjustPosition::TOP},
                                                      {"BOTTOM", EAdjustPosition::BOTTOM},
                                                      {"LEFT", EAdjustPosition::LEFT},
                                                      {"RIGHT", EAdjustPosition::RIGHT}});
  AdjustPosition::RegisterType(r);
  GizmosSphere::RegisterType(r);
  ViewEdgeWall::RegisterType(r);
}

}  // namespace

void RegisterPuzzleTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::TypeRegistry::Instance();
  RegisterDragTypes(r);
  RegisterLockTypes(r);
  RegisterTimedTypes(r);
  RegisterPropTypes(r);
  DrawPlanks::RegisterType(r);
}
