#pragma once
// Base of the 2D colliders. A collider becomes fixtures of the body that carries it:
// the Rigidbody2D on its object or nearest parent (attachedRigidbody), else the
// nearest enabled CompositeCollider2D above it, else a static body of its own placed
// at its transform. Its object's lossy scale (a negative x included) scales its shape
// and offset. Fixtures exist while the collider is enabled and active in the
// hierarchy and its body exists; deactivating the object ends its contacts.
//
// Property setters rebuild the fixtures at once; never call them from inside a
// Box2D callback (the engine never does: contacts are delivered after the step).
#include <box2d/b2_shape.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/ShapeMapper.h"

class b2Body;
class b2Fixture;

namespace engine {

class TypeRegistry;

class PhysicsLayers;
class PhysicsWorld;
class Rigidbody2D;
class Transform;

class Collider2D : public Behaviour {
 public:
  static void RegisterType(TypeRegistry& registry);

  using ShapeList = std::vector<std::unique_ptr<b2Shape>>;

  ~Collider2D() override;

  // A trigger (Box2D sensor) reports OnTriggerEnter2D/Exit2D and pushes nothing.
  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool trigger);
  // Shape centre in the object's local units (scaled like the shape).
  glm::vec2 offset() const { return offset_; }
  void set_offset(glm::vec2 offset);
  // Kilograms per square metre; 0 gives no mass (a dynamic body of only such
  // colliders would not fall). Negative values are refused.
  float density() const { return density_; }
  void set_density(float density);
  // Coulomb friction, usually 0..1; negative values are refused.
  float friction() const { return friction_; }
  void set_friction(float friction);
  // Restitution: 0 no bounce, 1 fully elastic; negative values are refused.
  float bounciness() const { return bounciness_; }
  void set_bounciness(float bounciness);

  // The Rigidbody2D on this object or the nearest parent; null for a static collider.
  Rigidbody2D* attachedRigidbody() const;
  // Whether the world point lies inside this collider (false for edges, and while
  // the collider has no fixtures).
  bool OverlapPoint(glm::vec2 point) const;

  // Engine use.
  void OnEnable() override;
  void OnDisable() override;
  // Drops the fixtures and makes them again for the current host, shape and layer.
  void Rebuild();
  void DropFixtures();
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
  b2Body* hostBody() const { return hostBody_; }
  // Before each physics step: follows a moved transform (own static body) and
  // rebuilds when the collider moved inside its body, was rescaled or changed layer.
  void SyncBeforeStep();
  void Refilter(const PhysicsLayers& layers);
  // The world is going away: drop everything made in it.
  void ForgetWorld();
  // "BoxCollider2D 'Level/Ground'", for messages.
  std::string Describe() const;

 protected:
  // Data name of the class, for messages.
  virtual const char* kindName() const = 0;
  // Appends the shapes in body coordinates; returns false after logging why the
  // shape is refused (degenerate size or scale).
  virtual bool BuildShapes(const ShapeMapper& map, ShapeList& out) const = 0;
  // Subclasses call this after changing their shape data.
  void ShapeChanged();
  // Logs a refused value of `field` and returns false.
  bool RefuseValue(const char* field, const std::string& value, const char* rule) const;

 private:
  bool AttachToHost();
  // What carries this collider now: its Rigidbody2D, a composite, or itself (static).
  Component* HostOwner() const;
  bool ResolveHost(Component* owner, b2Body*& body, const Transform*& frame);

  bool isTrigger_ = false;
  glm::vec2 offset_{0.f};
  float density_ = 1.f;
  float friction_ = 0.4f;
  float bounciness_ = 0.f;

  PhysicsWorld* world_ = nullptr;
  PhysicsBody ownBody_;
  b2Body* hostBody_ = nullptr;
  Ref<Transform> frame_;
  Ref<Component> builtOwner_;
  std::vector<b2Fixture*> fixtures_;
  ShapeMapper builtMap_;
  int builtLayer_ = 0;
};

}  // namespace engine
