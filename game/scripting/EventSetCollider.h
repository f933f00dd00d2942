#pragma once
// Switches one 2D collider on or off from a hook; logs the error "mCollider is null"
// when none is set.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider2D.h"

class EventSetCollider : public engine::Behaviour {
 public:
  engine::Ref<engine::Collider2D> mCollider;

  void SetCollider(bool enable);
};
