/*
 * Passes a hook's bool straight on to the enabled flag of the collider in mCollider. The reference
 * is read anew on each call, so a collider assigned later is used from then on.
 */
#include "game/scripting/EventSetCollider.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

void EventSetCollider::SetCollider(bool enable) {
  engine::Collider2D* collider = mCollider.get();
  if (!collider) {
    engine::Log::Error("mCollider is null");
    return;
  }
  collider->set_enabled(enable);
}

void EventSetCollider::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventSetCollider, engine::Behaviour>("EventSetCollider")
      .Field("mCollider", &EventSetCollider::mCollider)
      .Method("SetCollider", &EventSetCollider::SetCollider);
}
