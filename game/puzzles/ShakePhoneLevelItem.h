#pragma once
// A level item that a shake flings loose: OnShake drops its box collider, makes its
// body dynamic and gives it a random velocity, x in -3..3 and y in 2..7 whole world
// units per second. It stays loose; a second shake flings it again.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class ShakePhoneLevelItem : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Rigidbody2D> rig2D;
  engine::Ref<engine::BoxCollider2D> boxCoolider2D;

  void OnShake();
};
