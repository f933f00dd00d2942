#pragma once
// Box2D contact listener that only records. Begin/end callbacks run inside
// b2World::Step (end also when a fixture or body is destroyed or disabled), where the
// world is locked; they copy the pair into a queue that the world drains after the step.
#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "engine/physics/ContactEvent.h"

class b2Fixture;

namespace engine {

class Collider2D;

class ContactRecorder : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Hands over everything recorded so far, oldest first, and starts a new queue.
  std::vector<ContactEvent> TakeEvents();
  bool empty() const { return events_.empty(); }

  // The collider a fixture was made for (fixtures carry it in their user data).
  static Collider2D* ColliderOf(b2Fixture* fixture);

 private:
  void Record(b2Contact* contact, ContactEvent::Kind kind);
  std::vector<ContactEvent> events_;
};

}  // namespace engine
