#pragma once
// Shape holder: the colliders on this object and its children that have no
// Rigidbody2D above them become fixtures of one static body placed at this object,
// instead of one static body each. Contacts still name the member collider. With a
// Rigidbody2D on this object or a parent it changes nothing (that body already
// carries the colliders).
#include "engine/object/Behaviour.h"
#include "engine/physics/PhysicsBody.h"

class b2Body;

namespace engine {

class TypeRegistry;

class PhysicsWorld;

class CompositeCollider2D : public Behaviour {
 public:
  static void RegisterType(TypeRegistry& registry);

  b2Body* body() const { return body_.get(); }

  // Engine use.
  void OnEnable() override;
  void OnDisable() override;
  // Before the physics step: follows a moved transform.
  void BeforeStep();
  // The world is going away: drop the body.
  void ForgetWorld();

 private:
  PhysicsWorld* world_ = nullptr;
  PhysicsBody body_;
};

}  // namespace engine
