/*
 * Asks to fire when an overlap begins with the named object on the left, judged by the two origins
 * at that moment.
 */
#include "game/scripting/TriggerCollisionLeft.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"

void TriggerCollisionLeft::InitTrigger() { triggerMaxCount = kUnlimited; }

void TriggerCollisionLeft::OnTriggerEnter2D(engine::Collider2D& other) {
  const engine::GameObject* object = other.gameObject();
  engine::Log::Info("collider2d {}", object->name());
  if (object->name() != targetName) return;
  // Equal x does not count: with this object at 3, a target at 2.9 fires and one at 3 does not.
  if (object->transform()->position().x < transform()->position().x) OnTrigger();
}

void TriggerCollisionLeft::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerCollisionLeft, TriggerBase>("TriggerCollisionLeft")
      .Field("targetName", &TriggerCollisionLeft::targetName);
}
