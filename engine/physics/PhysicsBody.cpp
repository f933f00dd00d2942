#include "engine/physics/PhysicsBody.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/object/Transform.h"

namespace engine {

PhysicsBody::~PhysicsBody() { Destroy(); }

b2Body* PhysicsBody::Create(b2World& world, b2BodyDef def, const Transform& transform) {
  Destroy();
  exchanged_ = BodyPose::Of(transform);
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
  if (angleOnly.Differs(exchanged_)) transform.SetRotation(glm::angleAxis(now.angle, glm::vec3(0.f, 0.f, 1.f)));
  exchanged_ = BodyPose::Of(transform);
}

void PhysicsBody::WakeWithContacts() {
  body_->SetAwake(true);
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

}  // namespace engine
