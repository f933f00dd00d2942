/*
 * Keeps a Box2D body in step with the component's settings and its transform. Setters store the
 * value first and then pass it to the body if there is one, so CreateBody can start a later body
 * from the fields. OnEnable and OnDisable bound the body's life. Around each physics step
 * BeforeStep must run first, to push the transform and start a requested move, and AfterStep
 * second, to write the pose back and end that move.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <glm/gtc/constants.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/SaneValue.h"
#include "engine/object/Transform.h"
#include "engine/physics/BodyPose.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {
constexpr float kDegreesPerRadian = 180.f / glm::pi<float>();

// Dynamic leaves the switch and shares the final return, which also covers a value outside the
// enumerators.
b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::set_bodyType(RigidbodyType2D type) {
  bodyType_ = type;
  // Box2D zeroes both velocities when a body becomes static, so switching back to dynamic does not
  // resume the old motion.
  if (b2Body* b = body()) b->SetType(ToBox2D(type));
}

void Rigidbody2D::set_gravityScale(float scale) {
  if (!SaneValue::Accept(this, "gravityScale", scale)) return;
  gravityScale_ = scale;
  if (b2Body* b = body()) {
    b->SetGravityScale(scale);
    // Box2D does not wake a body for a new gravity scale; a sleeping one would hang where it is
    // until something else woke it.
    b->SetAwake(true);
  }
}

// While a body exists the simulation changes its velocity, so velocity_ may be out of date and the
// body is asked instead.
glm::vec2 Rigidbody2D::velocity() const {
  if (b2Body* b = body()) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
  return velocity_;
}

void Rigidbody2D::set_velocity(glm::vec2 velocity) {
  if (!SaneValue::Accept(this, "velocity", velocity)) return;
  velocity_ = velocity;
  if (b2Body* b = body()) {
    b->SetLinearVelocity({velocity.x, velocity.y});
    // SetLinearVelocity wakes the body for a non-zero velocity only; this covers zero as well.
    b->SetAwake(true);
  }
}

float Rigidbody2D::angularVelocity() const {
  // Box2D works in radians: a body turning at pi radians per second reads as 180 here.
  if (b2Body* b = body()) return b->GetAngularVelocity() * kDegreesPerRadian;
  return angularVelocity_;
}

void Rigidbody2D::set_angularVelocity(float degreesPerSecond) {
  if (!SaneValue::Accept(this, "angularVelocity", degreesPerSecond)) return;
  angularVelocity_ = degreesPerSecond;
  if (b2Body* b = body()) {
    b->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
    b->SetAwake(true);
  }
}

void Rigidbody2D::set_fixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  // Box2D also stops the current spin and recomputes the mass data when this flag changes.
  if (b2Body* b = body()) b->SetFixedRotation(fixed);
}

void Rigidbody2D::set_simulated(bool simulated) {
  simulated_ = simulated;
  // Disabling destroys the body's contacts (their end events are queued).
  if (b2Body* b = body()) b->SetEnabled(simulated);
}

void Rigidbody2D::set_drag(float drag) {
  if (!SaneValue::Accept(this, "drag", drag)) return;
  drag_ = drag;
  if (b2Body* b = body()) b->SetLinearDamping(drag);
}

void Rigidbody2D::set_angularDrag(float drag) {
  if (!SaneValue::Accept(this, "angularDrag", drag)) return;
  angularDrag_ = drag;
  if (b2Body* b = body()) b->SetAngularDamping(drag);
}

// Box2D reports 0 for static and kinematic bodies too.
float Rigidbody2D::mass() const { return body() ? body()->GetMass() : 0.f; }

glm::vec2 Rigidbody2D::position() const {
  if (b2Body* b = body()) return {b->GetPosition().x, b->GetPosition().y};
  return transform() ? BodyPose::Of(*transform()).position : glm::vec2(0.f);
}

// Without a body the force is dropped, not kept for later. An impulse changes the velocity at
// once, while a force acts over the next step; Box2D applies either to dynamic bodies only.
void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  if (!SaneValue::Accept(this, "force", force)) return;
  b2Body* b = body();
  if (!b) return;
  if (mode == ForceMode2D::Impulse) {
    b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  } else {
    b->ApplyForceToCenter({force.x, force.y}, true);
  }
}

void Rigidbody2D::MovePosition(glm::vec2 position) {
  // Only noted here; BeforeStep acts on it. Of several calls before a step the last accepted one
  // wins.
  if (SaneValue::Accept(this, "MovePosition", position)) moveTarget_ = position;
}

bool Rigidbody2D::IsSleeping() const { return body() ? !body()->IsAwake() : true; }

void Rigidbody2D::WakeUp() {
  if (b2Body* b = body()) b->SetAwake(true);
}

void Rigidbody2D::Sleep() {
  if (b2Body* b = body()) b->SetAwake(false);
}

void Rigidbody2D::OnEnable() {
  world_ = PhysicsWorld::Current();
  // With no world there is no body, and the setters just store their values.
  if (!world_) return;
  world_->AddRigidbody(this);
  CreateBody();
}

void Rigidbody2D::OnDisable() {
  // Must come before world_ is cleared, because DestroyBody uses it to drop the fixtures.
  DestroyBody();
  if (world_) world_->RemoveRigidbody(this);
  world_ = nullptr;
}

void Rigidbody2D::OnDestroy() {
  // Colliders that stay (a destroyed component on a live object) fall back to a
  // parent body or become static.
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->RebuildCollidersUnder(*gameObject());
}

void Rigidbody2D::CreateBody() {
  b2BodyDef def;
  def.type = ToBox2D(bodyType_);
  def.gravityScale = gravityScale_;
  def.fixedRotation = fixedRotation_;
  def.enabled = simulated_;
  def.linearVelocity.Set(velocity_.x, velocity_.y);
  def.angularVelocity = angularVelocity_ / kDegreesPerRadian;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  body_.Create(world_->world(), def, *transform());
  // Comes last, so that the body already exists when the colliders are rebuilt.
  world_->RebuildCollidersUnder(*gameObject());
}

void Rigidbody2D::DestroyBody() {
  b2Body* b = body();
  if (!b) return;
  // Saves the live velocities while the body can still be read. A body disabled at 3 m/s starts at
  // 3 m/s again when CreateBody next runs.
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  // Destroying a Box2D body frees its fixtures, so the world has to let go of them first.
  if (world_) world_->DropFixturesOn(b);
  body_.Destroy();
  moveTarget_.reset();
  velocityBeforeMove_.reset();
}

void Rigidbody2D::PushTransform() {
  if (body()) body_.PushIfMoved(*transform());
}

// Unlike DestroyBody, neither saves the velocities nor calls into the world.
void Rigidbody2D::ForgetWorld() {
  body_.Destroy();
  world_ = nullptr;
}

void Rigidbody2D::BeforeStep(float dt) {
  b2Body* b = body();
  if (!b) return;
  // The push comes before position() is read, so a move starts from where code last put the
  // transform.
  PushTransform();
  if (moveTarget_ && dt > 0.f) {
    glm::vec2 from = position();
    velocityBeforeMove_ = velocity();
    // Distance over time: from x = 1 to x = 2 with dt = 0.02 gives 50 m/s. A dt of 0 is kept out
    // by the check above, as it would divide by zero.
    b->SetLinearVelocity({(moveTarget_->x - from.x) / dt, (moveTarget_->y - from.y) / dt});
    b->SetAwake(true);
  }
  // A target serves one call only, whether or not it started a move.
  moveTarget_.reset();
}

void Rigidbody2D::AfterStep() {
  b2Body* b = body();
  if (!b) return;
  // The step never moves a static body, so its transform stays the source of the pose.
  if (bodyType_ != RigidbodyType2D::Static) body_.WriteBack(*transform());
  if (velocityBeforeMove_) {
    // Puts back the velocity from before the move, so what contacts did to it during that step is
    // discarded.
    b->SetLinearVelocity({velocityBeforeMove_->x, velocityBeforeMove_->y});
    velocityBeforeMove_.reset();
  }
}

void Rigidbody2D::RegisterType(TypeRegistry& registry) {
  registry.Register<Rigidbody2D, Behaviour>("Rigidbody2D")
      .Property<RigidbodyType2D>("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::set_bodyType)
      .Property<float>("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::set_gravityScale)
      .Property<glm::vec2>("velocity", &Rigidbody2D::velocity, &Rigidbody2D::set_velocity)
      .Property<float>("angularVelocity", &Rigidbody2D::angularVelocity,
                       &Rigidbody2D::set_angularVelocity)
      .Property<bool>("fixedRotation", &Rigidbody2D::fixedRotation, &Rigidbody2D::set_fixedRotation)
      .Property<bool>("freezeRotation", &Rigidbody2D::freezeRotation,
                      &Rigidbody2D::set_freezeRotation)
      .Property<bool>("simulated", &Rigidbody2D::simulated, &Rigidbody2D::set_simulated)
      .Property<float>("drag", &Rigidbody2D::drag, &Rigidbody2D::set_drag)
      .Property<float>("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::set_angularDrag)
      .Method("WakeUp", &Rigidbody2D::WakeUp)
      .Method("Sleep", &Rigidbody2D::Sleep)
      .Method("set_simulated", &Rigidbody2D::set_simulated)
      .Method("set_gravityScale", &Rigidbody2D::set_gravityScale)
      .Method("set_fixedRotation", &Rigidbody2D::set_fixedRotation);
}

}  // namespace engine
