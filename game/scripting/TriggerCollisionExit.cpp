/*
 * Asks to fire when a solid contact or an overlap with one of two named objects ends. Both
 * callbacks log the name first and then share Consider for the test.
 */
#include "game/scripting/TriggerCollisionExit.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/reflect/TypeRegistry.h"

void TriggerCollisionExit::OnCollisionExit2D(const engine::Collision2D& collision) {
  // The log line reads the name before Consider makes its own null check, so the pointer is tested
  // here too.
  if (!collision.gameObject) return;
  engine::Log::Info("collision exit 2d {}", collision.gameObject->name());
  Consider(collision.gameObject);
}

void TriggerCollisionExit::OnTriggerExit2D(engine::Collider2D& other) {
  engine::Log::Info("collider2D exit 2d {}", other.gameObject()->name());
  Consider(other.gameObject());
}

void TriggerCollisionExit::Consider(const engine::GameObject* other) {
  if (!other) return;
  // One ending makes one request, even when both names are equal.
  if (other->name() == targetName || other->name() == targetName2) OnTrigger();
}

void TriggerCollisionExit::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerCollisionExit, TriggerBase>("TriggerCollisionExit")
      .Field("targetName", &TriggerCollisionExit::targetName)
      .Field("targetName2", &TriggerCollisionExit::targetName2);
}
