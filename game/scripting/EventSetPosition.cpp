/*
 * Moves a transform to the next point of a list, keeping its place in the list in index between
 * calls. A call picks the point, advances index, then resolves the target and moves it, waking its
 * 2D body if it has one.
 */
#include "game/scripting/EventSetPosition.h"

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/character/UnitMovement.h"
#include "game/flow/GameCtrl.h"

namespace {

engine::Transform* UnitTransform() {
  GameCtrl* ctrl = GameCtrl::Instance();
  UnitMovement* unit = ctrl ? ctrl->curUnit.get() : nullptr;
  return unit ? unit->transform() : nullptr;
}

}  // namespace

void EventSetPosition::SetPosition(engine::Transform* tsf) {
  if (TSF.empty()) {
    engine::Log::Warning("EventSetPosition on '{}': TSF is empty; nothing moved",
                         gameObject()->Path());
    return;
  }
  // Wrapping happens on entry, not after the increment: with three points the third call leaves
  // index at 3, and the fourth turns it into 0. A negative or too large index from data also
  // starts at the first point.
  if (index < 0 || index >= static_cast<int>(TSF.size())) index = 0;
  engine::Transform* point = TSF[static_cast<std::size_t>(index)].get();
  // Advancing before the null check is what steps over an unset entry; otherwise each later call
  // would stop at it again. The warning subtracts 1 to name the entry just tried.
  index += 1;
  if (!point) {
    engine::Log::Warning("EventSetPosition on '{}': TSF[{}] is not set; nothing moved",
                         gameObject()->Path(), index - 1);
    return;
  }
  engine::Transform* target = tsf ? tsf : UnitTransform();
  if (!target) return;
  target->SetPosition(point->position());
  // A teleported sleeping body would miss the contacts at its new place.
  if (auto* body = target->gameObject()->GetComponent<engine::Rigidbody2D>()) body->WakeUp();
}

void EventSetPosition::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventSetPosition, engine::Behaviour>("EventSetPosition")
      .Field("TSF", &EventSetPosition::TSF)
      .Field("index", &EventSetPosition::index)
      .Method("SetPosition", static_cast<void (EventSetPosition::*)(engine::Transform*)>(
                                 &EventSetPosition::SetPosition))
      .Method("SetUnitPosition",
              static_cast<void (EventSetPosition::*)()>(&EventSetPosition::SetPosition));
}
