/*
 * Asks to fire when an overlap begins with the named object on the right, judged by the two
 * origins.
 */
#include "game/scripting/TriggerCollisionRight.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"

// Start and Init both come here, so a limit set in a template is overwritten.
void TriggerCollisionRight::InitTrigger() { triggerMaxCount = kUnlimited; }

void TriggerCollisionRight::OnTriggerEnter2D(engine::Collider2D& other) {
  const engine::GameObject* object = other.gameObject();
  engine::Log::Info("collider2d {}", object->name());
  if (object->name() != targetName) return;
  // Strictly greater, so a target at the same x does not fire.
  if (object->transform()->position().x > transform()->position().x) OnTrigger();
}

void TriggerCollisionRight::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerCollisionRight, TriggerBase>("TriggerCollisionRight")
      .Field("targetName", &TriggerCollisionRight::targetName);
}
