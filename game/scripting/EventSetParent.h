#pragma once
// Re-parents an object (riding platforms, carriers), only while the game state is
// Game; in any other state the calls do nothing. World positions are kept.
//   SetParent(target):     target, or the controller's current unit when null,
//                          becomes a child of parentTsf.
//   SetParentNull(target): target is detached from its parent; when null, the
//                          current unit is detached, but only when it has a parent.
// The no-argument forms act on the unit.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventSetParent : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Transform> parentTsf;

  void SetParent(engine::Transform* targetTsf);
  void SetParent() { SetParent(nullptr); }
  void SetParentNull(engine::Transform* targetTsf);
  void SetParentNull() { SetParentNull(nullptr); }

 private:
  static bool InGame();
  static engine::Transform* UnitTransform();
};
