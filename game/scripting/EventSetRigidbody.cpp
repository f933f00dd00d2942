/*
 * Turns a hook's bool into one of two body types for the body in mRigidbody. The earlier type is
 * not remembered, so passing false to a body that was Static makes it Dynamic.
 */
#include "game/scripting/EventSetRigidbody.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"

void EventSetRigidbody::SetIsKinematic(bool enable) {
  engine::Rigidbody2D* body = mRigidbody.get();
  if (!body) {
    engine::Log::Error("mRigidbody is null");
    return;
  }
  body->set_bodyType(enable ? engine::RigidbodyType2D::Kinematic
                            : engine::RigidbodyType2D::Dynamic);
}

void EventSetRigidbody::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventSetRigidbody, engine::Behaviour>("EventSetRigidbody")
      .Field("mRigidbody", &EventSetRigidbody::mRigidbody)
      .Method("SetIsKinematic", &EventSetRigidbody::SetIsKinematic);
}
