/*
 * Copies each begin or end of touching into a queue of plain events, and later gives up the whole
 * queue at once. Both callbacks share one recording path, which finds the colliders through the
 * fixtures' user data. Contact geometry is read only where Box2D has computed it.
 */
#include "engine/physics/ContactRecorder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/Collider2D.h"

namespace engine {

Collider2D* ContactRecorder::ColliderOf(b2Fixture* fixture) {
  // Null when the fixture's user data was left at zero; callers skip such contacts.
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  Record(contact, ContactEvent::Kind::Begin);
}

void ContactRecorder::EndContact(b2Contact* contact) { Record(contact, ContactEvent::Kind::End); }

void ContactRecorder::Record(b2Contact* contact, ContactEvent::Kind kind) {
  b2Fixture* fixtureA = contact->GetFixtureA();
  b2Fixture* fixtureB = contact->GetFixtureB();
  Collider2D* colliderA = ColliderOf(fixtureA);
  Collider2D* colliderB = ColliderOf(fixtureB);
  if (!colliderA || !colliderB) return;
  ContactEvent event;
  event.kind = kind;
  event.a = colliderA;
  event.b = colliderB;
  event.idA = colliderA->instanceId();
  event.idB = colliderB->instanceId();
  event.isSensor = fixtureA->IsSensor() || fixtureB->IsSensor();
  // Copied now because the solver may change the velocities later in the same step, after the
  // contact began.
  b2Vec2 velocityA = fixtureA->GetBody()->GetLinearVelocity();
  b2Vec2 velocityB = fixtureB->GetBody()->GetLinearVelocity();
  event.velocityA = {velocityA.x, velocityA.y};
  event.velocityB = {velocityB.x, velocityB.y};
  // A sensor's manifold is never computed; reading it would give garbage.
  if (kind == ContactEvent::Kind::Begin && !event.isSensor) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    event.normal = {manifold.normal.x, manifold.normal.y};
    event.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < event.pointCount && i < 2; ++i)
      event.points[i] = {manifold.points[i].x, manifold.points[i].y};
  }
  events_.push_back(std::move(event));
}

std::vector<ContactEvent> ContactRecorder::TakeEvents() {
  std::vector<ContactEvent> taken;
  // The swap leaves the member queue empty, so contacts ended by handlers during delivery land in
  // the next batch and not in the one being read.
  taken.swap(events_);
  return taken;
}

}  // namespace engine
