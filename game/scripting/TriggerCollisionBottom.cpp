/*
 * Sends solid contacts and overlaps to one shared test, Consider, which matches the name and then
 * compares the heights of the two origins.
 */
#include "game/scripting/TriggerCollisionBottom.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/reflect/TypeRegistry.h"

void TriggerCollisionBottom::OnCollisionEnter2D(const engine::Collision2D& collision) {
  Consider(collision.gameObject);
}

void TriggerCollisionBottom::OnTriggerEnter2D(engine::Collider2D& other) {
  Consider(other.gameObject());
}

void TriggerCollisionBottom::Consider(const engine::GameObject* other) {
  if (!other || other->name() != targetName) return;
  // Strictly lower: with this object at y 2, a target at 1.5 fires and one at 2 does not.
  if (other->transform()->position().y < transform()->position().y) OnTrigger();
}

void TriggerCollisionBottom::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerCollisionBottom, TriggerBase>("TriggerCollisionBottom")
      .Field("targetName", &TriggerCollisionBottom::targetName);
}
