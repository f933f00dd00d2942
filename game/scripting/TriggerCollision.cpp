/*
 * Turns the start of a solid contact or an overlap into a firing request when the other object
 * bears one of two names. Both callbacks log the name before testing it, so the log also lists
 * objects that do not match.
 */
#include "game/scripting/TriggerCollision.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/reflect/TypeRegistry.h"

bool TriggerCollision::IsTarget(const std::string& name) const {
  return name == targetName || name == targetName2;
}

void TriggerCollision::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // A contact may come without an object; it is then neither logged nor tested.
  if (!collision.gameObject) return;
  const std::string& name = collision.gameObject->name();
  engine::Log::Info("collision2d {}", name);
  if (IsTarget(name)) OnTrigger();
}

void TriggerCollision::OnTriggerEnter2D(engine::Collider2D& other) {
  const std::string& name = other.gameObject()->name();
  engine::Log::Info("collider2d {}", name);
  if (IsTarget(name)) OnTrigger();
}

void TriggerCollision::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerCollision, TriggerBase>("TriggerCollision")
      .Field("targetName", &TriggerCollision::targetName)
      .Field("targetName2", &TriggerCollision::targetName2);
}
