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
  r.RegisterEnum<ForceMode2D>("ForceMode2D", {{"Force", ForceMode2D::Force}, {"Impulse", ForceMode2D::Impulse}});

  r.Register<Rigidbody2D, Behaviour>("Rigidbody2D")
      .Property<RigidbodyType2D>("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::set_bodyType)
      .Property<float>("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::set_gravityScale)
      .Property<glm::vec2>("velocity", &Rigidbody2D::velocity, &Rigidbody2D::set_velocity)
      .Property<float>("angularVelocity", &Rigidbody2D::angularVelocity, &Rigidbody2D::set_angularVelocity)
      .Property<bool>("fixedRotation", &Rigidbody2D::fixedRotation, &Rigidbody2D::set_fixedRotation)
      .Property<bool>("freezeRotation", &Rigidbody2D::freezeRotation, &Rigidbody2D::set_freezeRotation)
      .Property<bool>("simulated", &Rigidbody2D::simulated, &Rigidbody2D::set_simulated)
      .Property<float>("drag", &Rigidbody2D::drag, &Rigidbody2D::set_drag)
      .Property<float>("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::set_angularDrag)
      .Method("WakeUp", &Rigidbody2D::WakeUp)
      .Method("Sleep", &Rigidbody2D::Sleep)
      .Method("set_simulated", &Rigidbody2D::set_simulated)
      .Method("set_gravityScale", &Rigidbody2D::set_gravityScale)
      .Method("set_fixedRotation", &Rigidbody2D::set_fixedRotation);

  r.Register<Collider2D, Behaviour>("Collider2D")
      .Property<bool>("isTrigger", &Collider2D::isTrigger, &Collider2D::set_isTrigger)
      .Property<glm::vec2>("offset", &Collider2D::offset, &Collider2D::set_offset)
      .Property<float>("density", &Collider2D::density, &Collider2D::set_density)
      .Property<float>("friction", &Collider2D::friction, &Collider2D::set_friction)
      .Property<float>("bounciness", &Collider2D::bounciness, &Collider2D::set_bounciness)
      .Method("set_isTrigger", &Collider2D::set_isTrigger);
  r.Register<BoxCollider2D, Collider2D>("BoxCollider2D")
      .Property<glm::vec2>("size", &BoxCollider2D::size, &BoxCollider2D::set_size);
  r.Register<CircleCollider2D, Collider2D>("CircleCollider2D")
      .Property<float>("radius", &CircleCollider2D::radius, &CircleCollider2D::set_radius);
  r.Register<EdgeCollider2D, Collider2D>("EdgeCollider2D")
      .Property<std::vector<glm::vec2>>("points", &EdgeCollider2D::points, &EdgeCollider2D::set_points);
  r.Register<PolygonCollider2D, Collider2D>("PolygonCollider2D")
      .Property<std::vector<glm::vec2>>("points", &PolygonCollider2D::points, &PolygonCollider2D::set_points);
  r.Register<CompositeCollider2D, Behaviour>("CompositeCollider2D");
}

}  // namespace engine
