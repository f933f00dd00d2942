#pragma once
// One Box2D body owned by a component (a Rigidbody2D, a CompositeCollider2D, or a
// static collider's own body), plus the pose last exchanged with its transform, so a
// transform moved by code, a tween or a moving parent is noticed and pushed.
#include <box2d/b2_body.h>

#include "engine/physics/BodyPose.h"

class b2World;

namespace engine {

class Transform;

class PhysicsBody {
 public:
  PhysicsBody() = default;
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;
  ~PhysicsBody();

  // Creates the body at the transform's world pose (the def's pose is overwritten);
  // null, with a logged error, when that pose is not a sane number.
  b2Body* Create(b2World& world, b2BodyDef def, const Transform& transform);
  // Destroys the body; its fixtures go with it (drop their pointers first).
  void Destroy();
  b2Body* get() const { return body_; }
  explicit operator bool() const { return body_ != nullptr; }

  // Teleports the body to the transform when the transform moved since the last
  // exchange; wakes it and whatever touches it. Returns whether it moved. A pose that
  // is not a sane number is refused (logged once) and the body stays.
  bool PushIfMoved(const Transform& transform);
  // Writes the body's pose into the transform (keeping its z, and its rotation when
  // the angle did not change) and remembers what the transform then reads.
  void WriteBack(Transform& transform);

 private:
  void WakeWithContacts();
  b2Body* body_ = nullptr;
  b2World* world_ = nullptr;
  BodyPose exchanged_{};
  bool poseRefused_ = false;
};

}  // namespace engine
