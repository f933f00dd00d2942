#pragma once
// Keeps a UnitMovement (with isNpc set) walking: every frame Move(moveDirection),
// -1 left, 0 stop, +1 right. StopMove turns it into a stop request. The mover is the
// one on the same object when not set.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/character/UnitMovement.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class NPCMove : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<UnitMovement> movement;
  int moveDirection = 0;

  void Update() override;
  void StopMove() { moveDirection = 0; }
};
