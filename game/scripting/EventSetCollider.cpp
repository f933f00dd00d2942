#include "game/scripting/EventSetCollider.h"

#include "engine/log/Log.h"

void EventSetCollider::SetCollider(bool enable) {
  engine::Collider2D* collider = mCollider.get();
  if (!collider) {
    engine::Log::Error("mCollider is null");
    return;
  }
  collider->set_enabled(enable);
}
