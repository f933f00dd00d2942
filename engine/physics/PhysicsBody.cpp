#include "engine/physics/PhysicsBody.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SaneValue.h"
#include "engine/object/Transform.h"

namespace engine {
namespace {

// Sane parts can still make an insane whole: a chain of large scales and offsets puts a
// child at 1e30 or at infinity, which Box2D asserts on.
bool SanePose(const BodyPose& pose) {
  return SaneValue::Is(pose.position) && SaneValue::Is(pose.angle);
}

void RefusePose(const Transform& transform, const BodyPose& pose, const char* outcome) {
  const GameObject* owner = transform.gameObject();
  Log::Error("{}: world position ({}, {}) is not a finite number within ±{:.0f}; {}",
             owner ? owner->Path() : std::string("<no object>"), pose.position.x, pose.position.y,
             SaneValue::kMaxMagnitude, outcome);
}

}  // namespace

PhysicsBody::~PhysicsBody() { Destroy(); }

b2Body* PhysicsBody::Create(b2World& world, b2BodyDef def, const Transform& transform) {
  Destroy();
  exchanged_ = BodyPose::Of(transform);
  if (!SanePose(exchanged_)) {
    RefusePose(transform, exchanged_, "body not created");
    return nullptr;
  }
  poseRefused_ = false;
  def.position.Set(exchanged_.position.x, exchanged_.position.y);
  def.angle = exchanged_.angle;
  world_ = &world;
  body_ = world.CreateBody(&def);
  return body_;
}

void PhysicsBody::Destroy() {
  if (body_ && world_) world_->DestroyBody(body_);
  body_ = nullptr;
  world_ = nullptr;
}

bool PhysicsBody::PushIfMoved(const Transform& transform) {
  if (!body_) return false;
  BodyPose now = BodyPose::Of(transform);
  if (!now.Differs(exchanged_)) return false;
  if (!SanePose(now)) {
    // Said once per escape; the body waits where it was until the transform comes back.
    if (!poseRefused_) RefusePose(transform, now, "the body stays where it was");
    poseRefused_ = true;
    return false;
  }
  poseRefused_ = false;
  exchanged_ = now;
  body_->SetTransform({now.position.x, now.position.y}, now.angle);
  // SetTransform wakes nothing: a sleeping body teleported into a trigger would
  // never begin touching it, and bodies resting on a moved static would hang in the air.
  WakeWithContacts();
  return true;
}

void PhysicsBody::WriteBack(Transform& transform) {
  if (!body_) return;
  b2Vec2 p = body_->GetPosition();
  BodyPose now{{p.x, p.y}, body_->GetAngle()};
  if (!now.Differs(exchanged_)) return;
  glm::vec3 old = transform.position();
  transform.SetPosition({now.position.x, now.position.y, old.z});
  BodyPose angleOnly{exchanged_.position, now.angle};
  if (angleOnly.Differs(exchanged_))
    transform.SetRotation(glm::angleAxis(now.angle, glm::vec3(0.f, 0.f, 1.f)));
  exchanged_ = BodyPose::Of(transform);
}

void PhysicsBody::WakeWithContacts() {
  body_->SetAwake(true);
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

}  // namespace engine
