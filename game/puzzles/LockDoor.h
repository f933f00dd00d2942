#pragma once
// How every code lock opens: its door object goes inactive, its target object active,
// and the OpenDoor effect plays. Locks differ only in which of the two objects
// switches first (a hook on one may look at the other).
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class LockDoor {
 public:
  LockDoor() = delete;

  enum class Order { DoorFirst, TargetFirst };

  static void Open(const engine::Ref<engine::GameObject>& doorObject,
                   const engine::Ref<engine::GameObject>& targetObject, Order order);
};
