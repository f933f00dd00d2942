/*
 * Keeps a collider's Box2D fixtures in step with its settings, transform and layer. Setters
 * validate and store a value, then trigger a full rebuild: the old fixtures are dropped, the
 * carrying body is looked up, the subclass supplies shapes, and each shape becomes one fixture. An
 * attempt records the owner, relative placement and layer it used, and the check before a step
 * rebuilds when the present state differs from that record. A world must have been found in
 * OnEnable, otherwise a rebuild only drops.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SaneValue.h"
#include "engine/object/Transform.h"
#include "engine/physics/CompositeCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

bool Sane(const b2Vec2& v) { return SaneValue::Is(v.x) && SaneValue::Is(v.y); }

// The shapes as Box2D would get them: each size and offset was sane on its own, but a
// large world scale multiplies them out of range.
bool ShapesWithinRange(const Collider2D::ShapeList& shapes) {
  // A shape of a type not listed here is judged by its radius alone, so a subclass that emits a
  // new type needs its own branch.
  for (const auto& shape : shapes) {
    if (!SaneValue::Is(shape->m_radius)) return false;
    if (const auto* circle = dynamic_cast<const b2CircleShape*>(shape.get())) {
      if (!Sane(circle->m_p)) return false;
    } else if (const auto* edge = dynamic_cast<const b2EdgeShape*>(shape.get())) {
      if (!Sane(edge->m_vertex1) || !Sane(edge->m_vertex2)) return false;
    } else if (const auto* polygon = dynamic_cast<const b2PolygonShape*>(shape.get())) {
      for (int32 i = 0; i < polygon->m_count; ++i) {
        if (!Sane(polygon->m_vertices[i])) return false;
      }
    }
  }
  return true;
}

}  // namespace

// Fixtures carry a raw pointer to this object in their user data, so they must not outlive it.
Collider2D::~Collider2D() { DropFixtures(); }

void Collider2D::set_isTrigger(bool trigger) {
  // A rebuild destroys fixtures and ends their contacts, so an unchanged value skips it.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::set_offset(glm::vec2 offset) {
  if (!SaneValue::Accept(this, "offset", offset)) return;
  offset_ = offset;
  ShapeChanged();
}

// A refused value leaves the old density and fixtures in place; zero passes. The rebuild also
// updates the host's mass, which Box2D recomputes as fixtures with density come and go.
void Collider2D::set_density(float density) {
  if (!SaneValue::Accept(this, "density", density)) return;
  if (density < 0.f) {
    RefuseValue("density", fmt::format("{}", density), "must not be negative");
    return;
  }
  density_ = density;
  ShapeChanged();
}

void Collider2D::set_friction(float friction) {
  if (!SaneValue::Accept(this, "friction", friction)) return;
  if (friction < 0.f) {
    RefuseValue("friction", fmt::format("{}", friction), "must not be negative");
    return;
  }
  friction_ = friction;
  ShapeChanged();
}

void Collider2D::set_bounciness(float bounciness) {
  if (!SaneValue::Accept(this, "bounciness", bounciness)) return;
  if (bounciness < 0.f) {
    RefuseValue("bounciness", fmt::format("{}", bounciness), "must not be negative");
    return;
  }
  bounciness_ = bounciness;
  ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

bool Collider2D::OverlapPoint(glm::vec2 point) const {
  if (world_) world_->SyncTransforms();
  // Sensor fixtures are tested like solid ones, so a trigger can contain the point too.
  for (b2Fixture* f : fixtures_) {
    if (f->TestPoint({point.x, point.y})) return true;
  }
  return false;
}

void Collider2D::OnEnable() {
  // Must be set before Rebuild, which makes nothing without a world.
  world_ = PhysicsWorld::Current();
  if (!world_) return;
  world_->AddCollider(this);
  Rebuild();
}

void Collider2D::OnDisable() {
  // Fixtures go while the world is still known; once world_ is null, a later Rebuild stops after
  // dropping.
  DropFixtures();
  if (world_) world_->RemoveCollider(this);
  world_ = nullptr;
}

void Collider2D::ShapeChanged() {
  if (isActiveAndEnabled()) Rebuild();
}

void Collider2D::DropFixtures() {
  if (hostBody_) {
    // A sleeping body would never touch the rebuilt fixtures (its pair would seem to end).
    for (b2ContactEdge* e = hostBody_->GetContactList(); e; e = e->next) {
      if (e->contact->IsTouching()) e->other->SetAwake(true);
    }
    // Runs after the walk above because destroying a fixture also destroys its contacts, and with
    // them the list of neighbours to wake. Box2D reports EndContact for each touching one.
    for (b2Fixture* f : fixtures_) hostBody_->DestroyFixture(f);
  }
  fixtures_.clear();
  hostBody_ = nullptr;
  frame_ = nullptr;
  // Comes last because the fixtures just destroyed may have belonged to this body.
  ownBody_.Destroy();
}

void Collider2D::Rebuild() {
  // Box2D forbids creating or destroying fixtures while it is stepping. Testing this before the
  // drop means a refused rebuild keeps the existing fixtures.
  if (world_ && world_->world().IsLocked()) {
    Log::Error("{}: colliders cannot change inside a physics callback", Describe());
    return;
  }
  DropFixtures();
  if (!world_ || !isActiveAndEnabled()) return;
  AttachToHost();
}

// Finds the body to attach to and the transform its coordinates are relative to. An owner that is
// neither a rigidbody nor a composite is this collider itself, and only then is ownBody_ created,
// so a caller that gives up afterwards must destroy it again.
bool Collider2D::ResolveHost(Component* owner, b2Body*& body, const Transform*& frame) {
  if (auto* rigidbody = dynamic_cast<Rigidbody2D*>(owner)) {
    body = rigidbody->body();  // null while the body is switched off: no fixtures then
    frame = rigidbody->transform();
    return body != nullptr;
  }
  if (auto* composite = dynamic_cast<CompositeCollider2D*>(owner)) {
    body = composite->body();
    frame = composite->transform();
    return body != nullptr;
  }
  b2BodyDef def;
  def.type = b2_staticBody;
  body = ownBody_.Create(world_->world(), def, *transform());
  frame = transform();
  return body != nullptr;
}

// A rigidbody at any height wins over a nearer composite: with a body on the root and a composite
// on its child, a collider below both attaches to the root. Composites without a body are passed
// over, and the search starts at the collider's own object.
Component* Collider2D::HostOwner() const {
  if (Rigidbody2D* rb = attachedRigidbody()) return rb;
  for (GameObject* g = gameObject(); g; g = g->parent()) {
    auto* composite = g->GetComponent<CompositeCollider2D>();
    if (composite && composite->body()) return composite;
  }
  return const_cast<Collider2D*>(this);
}

bool Collider2D::AttachToHost() {
  Component* owner = HostOwner();
  // Recorded before anything can fail, so an owner whose body is missing does not look like a
  // changed owner at every step.
  builtOwner_ = owner;
  b2Body* body = nullptr;
  const Transform* frame = nullptr;
  if (!ResolveHost(owner, body, frame)) return false;
  // Remembered even when refused below, so the check before each step retries only
  // after the layer, scale or placement changed (and logs once per change).
  builtMap_ = ShapeMapper(*transform(), *frame);
  builtLayer_ = gameObject()->layer();
  frame_ = const_cast<Transform*>(frame);
  if (!PhysicsLayers::HasCategory(builtLayer_)) {
    Log::Error(
        "{}: layer {} has no physics category (colliders may use layers 0..{}); collider not "
        "created",
        Describe(), builtLayer_, PhysicsLayers::kCategoryLayers - 1);
    ownBody_.Destroy();
    return false;
  }
  ShapeList shapes;
  if (!BuildShapes(builtMap_, shapes) || shapes.empty()) {
    ownBody_.Destroy();
    return false;
  }
  if (!ShapesWithinRange(shapes)) {
    Log::Error("{}: after its world scale the shape reaches beyond ±{:.0f}; collider not created",
               Describe(), SaneValue::kMaxMagnitude);
    ownBody_.Destroy();
    return false;
  }
  b2FixtureDef def;
  def.density = density_;
  def.friction = friction_;
  def.restitution = bounciness_;
  def.isSensor = isTrigger_;
  def.filter = world_->layers().FilterFor(builtLayer_);
  // ContactRecorder::ColliderOf casts this back to Collider2D*, so the pointer stored must have
  // exactly that type.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  hostBody_ = body;
  for (auto& shape : shapes) {
    // CreateFixture clones the shape, so the list may free its own copies on return.
    def.shape = shape.get();
    fixtures_.push_back(body->CreateFixture(&def));
  }
  // Box2D updates a contact only while one of its non-static bodies is awake; a sleeping host
  // would not notice its new fixtures.
  body->SetAwake(true);
  return true;
}

void Collider2D::SyncBeforeStep() {
  if (!isActiveAndEnabled() || !world_) return;
  if (ownBody_) ownBody_.PushIfMoved(*transform());
  // Reparented under another body, or its body or composite came or went.
  if (HostOwner() != builtOwner_.get()) {
    Rebuild();
    return;
  }
  const Transform* frame = frame_.get();
  // Null when the last attempt found no host body; only a change of owner or a direct Rebuild
  // tries again.
  if (!frame) return;
  if (gameObject()->layer() != builtLayer_ || ShapeMapper(*transform(), *frame).Differs(builtMap_))
    Rebuild();
}

// Unlike OnDisable this does not unregister from the world. It must run while the world still
// exists, since dropping fixtures calls into its bodies.
void Collider2D::ForgetWorld() {
  DropFixtures();
  world_ = nullptr;
}

// Applies changed layer rules without a rebuild, so contacts are not torn down. It uses the layer
// the fixtures were built with; a new layer on the object is picked up by SyncBeforeStep.
void Collider2D::Refilter(const PhysicsLayers& layers) {
  if (!PhysicsLayers::HasCategory(builtLayer_)) return;
  for (b2Fixture* f : fixtures_) f->SetFilterData(layers.FilterFor(builtLayer_));
}

std::string Collider2D::Describe() const {
  return fmt::format("{} '{}'", kindName(),
                     gameObject() ? gameObject()->Path() : std::string("(no object)"));
}

bool Collider2D::RefuseValue(const char* field, const std::string& value, const char* rule) const {
  // A friction of -0.5 on a box reads: BoxCollider2D 'Level/Ground': field 'friction' = -0.5 must
  // not be negative; value refused.
  Log::Error("{}: field '{}' = {} {}; value refused", Describe(), field, value, rule);
  return false;
}

void Collider2D::RegisterType(TypeRegistry& registry) {
  // Properties are registered with their setters, so values written through them meet the same
  // checks and rebuilds as calls from code.
  registry.Register<Collider2D, Behaviour>("Collider2D")
      .Property<bool>("isTrigger", &Collider2D::isTrigger, &Collider2D::set_isTrigger)
      .Property<glm::vec2>("offset", &Collider2D::offset, &Collider2D::set_offset)
      .Property<float>("density", &Collider2D::density, &Collider2D::set_density)
      .Property<float>("friction", &Collider2D::friction, &Collider2D::set_friction)
      .Property<float>("bounciness", &Collider2D::bounciness, &Collider2D::set_bounciness)
      .Method("set_isTrigger", &Collider2D::set_isTrigger);
}

}  // namespace engine
