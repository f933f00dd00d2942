/*
 * Adds the puzzle types to the shared type registry, grouped by kind. Each class describes its own
 * fields and methods in its RegisterType; the code here decides which of them run and in what
 * order. RegisterPuzzleTypes runs the four groups and then DrawPlanks, once per process. A new
 * type needs its include above and a call in one of the groups.
 */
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

void RegisterDragTypes(engine::TypeRegistry& registry) {
  DragObjectBase::RegisterType(registry);
  DragObject::RegisterType(registry);
  DragObjectY::RegisterType(registry);
  DragObjectAdvance::RegisterType(registry);
  DragClock::RegisterType(registry);
}

// L9ClickButton is in this group, so the call order given in the header matters here.
void RegisterLockTypes(engine::TypeRegistry& registry) {
  L4Button::RegisterType(registry);
  L9ClickButton::RegisterType(registry);
  LNumber::RegisterType(registry);
  LTime::RegisterType(registry);
}

// The item types go ahead of the types whose fields refer to them: L_3IceItem before L_3Ice,
// ShakePhoneLevelItem before ShakePhoneLevelCtrl.
void RegisterTimedTypes(engine::TypeRegistry& registry) {
  L_3IceItem::RegisterType(registry);
  L_3Ice::RegisterType(registry);
  MoreTime::RegisterType(registry);
  ShakePhoneLevelItem::RegisterType(registry);
  ShakePhoneLevelCtrl::RegisterType(registry);
  L_Puzzle::RegisterType(registry);
}

void RegisterPropTypes(engine::TypeRegistry& registry) {
  BrickPrice::RegisterType(registry);
  BrokenBrick::RegisterType(registry);
  // An enum cannot carry a RegisterType of its own, so its names are listed here; a value added to
  // it needs an entry too.
  registry.RegisterEnum<EAdjustPosition>("EAdjustPosition", {{"TOP", EAdjustPosition::TOP},
                                                             {"BOTTOM", EAdjustPosition::BOTTOM},
                                                             {"LEFT", EAdjustPosition::LEFT},
                                                             {"RIGHT", EAdjustPosition::RIGHT}});
  AdjustPosition::RegisterType(registry);
  GizmosSphere::RegisterType(registry);
  ViewEdgeWall::RegisterType(registry);
}

}  // namespace

void RegisterPuzzleTypes() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call made during registration also returns at once.
  done = true;
  auto& registry = engine::TypeRegistry::Instance();
  RegisterDragTypes(registry);
  RegisterLockTypes(registry);
  RegisterTimedTypes(registry);
  RegisterPropTypes(registry);
  DrawPlanks::RegisterType(registry);
}
