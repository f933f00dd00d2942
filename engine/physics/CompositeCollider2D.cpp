/*
 * Owns one static body that member colliders find through their own host lookup. Enabling creates
 * the body and disabling destroys it, and each then rebuilds the colliders below so they look
 * again.
 */
#include "engine/physics/CompositeCollider2D.h"

#include <box2d/b2_body.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void CompositeCollider2D::OnEnable() {
  world_ = PhysicsWorld::Current();
  // Under a rigidbody no body is made, which leaves body() null and makes colliders pass this
  // composite over.
  if (!world_ || GetComponentInParent<Rigidbody2D>()) return;
  world_->AddComposite(this);
  b2BodyDef def;
  def.type = b2_staticBody;
  body_.Create(world_->world(), def, *transform());
  // Must follow Create: colliders accept a composite only once its body exists.
  world_->RebuildCollidersUnder(*gameObject());
}

void CompositeCollider2D::OnDisable() {
  if (!world_) return;
  if (b2Body* b = body_.get()) {
    // Destroying the body would free its fixtures while the members still held pointers to them,
    // so they let go first. The body must then be gone before the rebuild, or they would attach to
    // it again.
    world_->DropFixturesOn(b);
    body_.Destroy();
    world_->RemoveComposite(this);
    // Members that stay enabled go back to static bodies of their own.
    world_->RebuildCollidersUnder(*gameObject());
  }
  world_ = nullptr;
}

void CompositeCollider2D::ForgetWorld() {
  body_.Destroy();
  world_ = nullptr;
}

void CompositeCollider2D::BeforeStep() {
  if (body_) body_.PushIfMoved(*transform());
}

void CompositeCollider2D::RegisterType(TypeRegistry& registry) {
  registry.Register<CompositeCollider2D, Behaviour>("CompositeCollider2D");
}

}  // namespace engine
