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
  auto& r = TypeRegistry::Instance();
  r.RegisterEnum<RigidbodyType2D>("RigidbodyType2D", {{"Dynamic", RigidbodyType2D::Dynamic},
                                                      {"Kinematic", RigidbodyType2D::Kinematic},
                                                      {"Static", RigidbodyType2D::Static}});
  r.RegisterEnum<ForceMode2D>("ForceMode2D",
                              {{"Force", ForceMode2D::Force}, {"Impulse", ForceMode2D::Impulse}});

  Rigidbody2D::RegisterType(r);

  Collider2D::RegisterType(r);
  BoxCollider2D::RegisterType(r);
  CircleCollider2D::RegisterType(r);
  EdgeCollider2D::RegisterType(r);
  PolygonCollider2D::RegisterType(r);
  CompositeCollider2D::RegisterType(r);
}

}  // namespace engine
