/*
 * Fills the shared TypeRegistry with the physics enums and components in a single call. Enums are
 * registered here by name, while each component class adds itself through its own RegisterType.
 * The enums come first, then Rigidbody2D, then Collider2D ahead of the concrete colliders.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/CompositeCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterPhysicsTypes() {
  auto& registry = TypeRegistry::Instance();
  // The strings are the registered names, so renaming one affects any data that uses it, even if
  // the enumerator stays.
  registry.RegisterEnum<RigidbodyType2D>("RigidbodyType2D",
                                         {{"Dynamic", RigidbodyType2D::Dynamic},
                                          {"Kinematic", RigidbodyType2D::Kinematic},
                                          {"Static", RigidbodyType2D::Static}});
  registry.RegisterEnum<ForceMode2D>(
      "ForceMode2D", {{"Force", ForceMode2D::Force}, {"Impulse", ForceMode2D::Impulse}});

  Rigidbody2D::RegisterType(registry);

  Collider2D::RegisterType(registry);
  BoxCollider2D::RegisterType(registry);
  CircleCollider2D::RegisterType(registry);
  EdgeCollider2D::RegisterType(registry);
  PolygonCollider2D::RegisterType(registry);
  CompositeCollider2D::RegisterType(registry);
}

}  // namespace engine
