/*
 * Moves a transform under another parent or detaches it, after checking the game state through the
 * shared GameCtrl. Both operations fall back to the current unit when the caller gives no target,
 * and the unit is looked up anew on each call. A missing controller counts as not being in the
 * game.
 */
#include "game/scripting/EventSetParent.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"

bool EventSetParent::InGame() {
  GameCtrl* ctrl = GameCtrl::Instance();
  return ctrl && ctrl->gameState == EGameState::Game;
}

engine::Transform* EventSetParent::UnitTransform() {
  GameCtrl* ctrl = GameCtrl::Instance();
  UnitMovement* unit = ctrl ? ctrl->curUnit.get() : nullptr;
  return unit ? unit->transform() : nullptr;
}

void EventSetParent::SetParent(engine::Transform* targetTsf) {
  if (!InGame()) return;
  engine::Transform* target = targetTsf ? targetTsf : UnitTransform();
  if (!target) return;
  // With parentTsf unset this passes null, the same call SetParentNull makes, so the target is
  // then detached.
  target->SetParent(parentTsf.get(), true);
}

void EventSetParent::SetParentNull(engine::Transform* targetTsf) {
  if (!InGame()) return;
  if (targetTsf) {
    targetTsf->SetParent(nullptr, true);
    return;
  }
  engine::Transform* unit = UnitTransform();
  if (unit && unit->parent()) unit->SetParent(nullptr, true);
}

void EventSetParent::RegisterType(engine::TypeRegistry& registry) {
  using ObjectArg = void (EventSetParent::*)(engine::Transform*);
  using NoArg = void (EventSetParent::*)();
  // The overloads are registered under separate names, and the casts pick which overload each name
  // gets.
  registry.Register<EventSetParent, engine::Behaviour>("EventSetParent")
      .Field("parentTsf", &EventSetParent::parentTsf)
      .Method("SetParent", static_cast<ObjectArg>(&EventSetParent::SetParent))
      .Method("SetUnitParent", static_cast<NoArg>(&EventSetParent::SetParent))
      .Method("SetParentNull", static_cast<ObjectArg>(&EventSetParent::SetParentNull))
      .Method("SetUnitParentNull", static_cast<NoArg>(&EventSetParent::SetParentNull));
}
