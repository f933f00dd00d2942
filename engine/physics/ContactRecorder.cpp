#include "engine/physics/ContactRecorder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/Collider2D.h"

namespace engine {

Collider2D* ContactRecorder::ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

void ContactRecorder::BeginContact(b2Contact* contact) {
  Record(contact, ContactEvent::Kind::Begin);
}

void ContactRecorder::EndContact(b2Contact* contact) { Record(contact, ContactEvent::Kind::End); }

void ContactRecorder::Record(b2Contact* contact, ContactEvent::Kind kind) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b) return;
  ContactEvent e;
  e.kind = kind;
  e.a = a;
  e.b = b;
  e.idA = a->instanceId();
  e.idB = b->instanceId();
  e.sensor = fa->IsSensor() || fb->IsSensor();
  b2Vec2 va = fa->GetBody()->GetLinearVelocity();
  b2Vec2 vb = fb->GetBody()->GetLinearVelocity();
  e.velocityA = {va.x, va.y};
  e.velocityB = {vb.x, vb.y};
  // A sensor's manifold is never computed; reading it would give garbage.
  if (kind == ContactEvent::Kind::Begin && !e.sensor) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    e.normal = {wm.normal.x, wm.normal.y};
    e.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < e.pointCount && i < 2; ++i) e.points[i] = {wm.points[i].x, wm.points[i].y};
  }
  events_.push_back(std::move(e));
}

std::vector<ContactEvent> ContactRecorder::TakeEvents() {
  std::vector<ContactEvent> out;
  out.swap(events_);
  return out;
}

}  // namespace engine
