#pragma once
// What a component receives in OnCollisionEnter2D/Stay2D/Exit2D. The pointers are
// valid for the duration of the call only; keep a Ref<> to hold on to one.
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
  // The other side of the contact.
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null when the other collider is static
  GameObject* gameObject = nullptr;
  // The receiver's own collider and body (named as in the component engines our
  // level data comes from: "other" from the contact's point of view).
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  // World contact points; empty on exit.
  std::vector<ContactPoint2D> contacts;
  // Unit normal from the other collider towards the receiver: a body landing on
  // ground receives (0, +1), the ground (0, -1). Zero on exit.
  glm::vec2 normal{0.f};
  // The other body's velocity minus the receiver's, metres per second, at the time of the event.
  glm::vec2 relativeVelocity{0.f};
};

}  // namespace engine
