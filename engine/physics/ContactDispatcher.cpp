/*
 * Counts fixture contacts per pair of colliders and calls component handlers when a count leaves
 * or returns to zero. Recorded events are applied in order, with Enter sent at once and exits only
 * marked; the marked exits are delivered next, and Stay goes last to the older pairs that remain.
 * Handlers may destroy objects or change pairs, so each stage works on copies and checks its
 * references again before a call. Samples are stored as seen from the lower id and turned round
 * for each receiver.
 */
#include "engine/physics/ContactDispatcher.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

std::pair<std::uint64_t, std::uint64_t> KeyOf(std::uint64_t a, std::uint64_t b) {
  // Gives both orders of a pair the same key: ids 7 and 3 become (3, 7) whichever fixture Box2D
  // names first.
  return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

// Calls `fn` on every enabled component of `object`, skipping any destroyed meanwhile.
template <typename Fn>
void ForEachEnabledComponent(GameObject& object, Fn fn) {
  // Handlers may add or remove components, which would upset a loop over the live list. Components
  // added meanwhile are not called, and one disabled by an earlier handler is skipped when its
  // turn comes.
  std::vector<Ref<Component>> receivers;
  receivers.reserve(object.components().size());
  for (auto& component : object.components()) receivers.emplace_back(component.get());
  for (auto& receiver : receivers) {
    Component* component = receiver.get();
    if (component && component->isActiveAndEnabled()) fn(*component);
  }
}

}  // namespace

void ContactDispatcher::Deliver(const std::vector<ContactEvent>& events, b2World& world) {
  for (const ContactEvent& e : events) Apply(e);
  // Before the stays, so a pair that has ended gets no Stay.
  DeliverExits();
  DeliverStays(world);
}

// With two fixture contacts between the same colliders, touching goes 0, 1, 2 and only the first
// Begin notifies. The first End leaves 1 and changes nothing; the second reaches 0 and marks the
// exit.
void ContactDispatcher::Apply(const ContactEvent& event) {
  Key key = KeyOf(event.idA, event.idB);
  bool aIsFirst = event.idA == key.first;
  if (event.kind == ContactEvent::Kind::Begin) {
    Pair& pair = pairs_[key];
    if (pair.touching++ > 0) return;
    pair.first = aIsFirst ? event.a : event.b;
    pair.second = aIsFirst ? event.b : event.a;
    // The entry is still in the map because marked pairs are erased only after all events have
    // been applied.
    if (pair.exiting) {
      pair.exiting = false;  // touching again: nothing ended for the components
      return;
    }
    pair.isSensor = event.isSensor;
    pair.fresh = true;
    Sample sample;
    // The event's normal runs from a to b, so it is flipped when b holds the lower id.
    sample.normal = aIsFirst ? event.normal : -event.normal;
    for (int i = 0; i < event.pointCount; ++i) sample.points.push_back(event.points[i]);
    sample.velocityFirst = aIsFirst ? event.velocityA : event.velocityB;
    sample.velocitySecond = aIsFirst ? event.velocityB : event.velocityA;
    Pair copy = pair;  // the handlers may add pairs and move this one
    Notify(copy, Phase::Enter, sample);
    return;
  }
  auto it = pairs_.find(key);
  // An End without a counted Begin is ignored, for example after Clear() emptied the map, so the
  // count cannot go negative.
  if (it == pairs_.end() || it->second.touching == 0) return;
  // Exits wait for the end of the queue: the pair may begin again in it.
  if (--it->second.touching == 0) it->second.exiting = true;
}

void ContactDispatcher::DeliverExits() {
  // Pairs leave the map before any handler runs, so handlers never act during the iteration. The
  // empty sample gives Exit its zero normal and no points.
  std::vector<Pair> ended;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.exiting) {
      ended.push_back(it->second);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Pair& pair : ended) Notify(pair, Phase::Exit, Sample{});
}

void ContactDispatcher::DeliverStays(b2World& world) {
  if (pairs_.empty()) return;
  // All contact data is read before the first handler, since a handler may destroy fixtures and
  // their contacts. Sleeping bodies keep their touching contacts, so their pairs still get Stay.
  std::map<Key, Sample> samples;
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    Collider2D* colliderA = ContactRecorder::ColliderOf(contact->GetFixtureA());
    Collider2D* colliderB = ContactRecorder::ColliderOf(contact->GetFixtureB());
    if (!colliderA || !colliderB) continue;
    Key key = KeyOf(colliderA->instanceId(), colliderB->instanceId());
    auto tracked = pairs_.find(key);
    if (tracked == pairs_.end() || tracked->second.isSensor) continue;
    bool aIsFirst = colliderA->instanceId() == key.first;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    Sample& sample = samples[key];
    // Several fixture contacts can belong to one pair. The first sets the normal and velocities,
    // and the rest only add points, so two contacts of two points each give four.
    if (sample.points.empty()) {
      glm::vec2 normal(manifold.normal.x, manifold.normal.y);
      sample.normal = aIsFirst ? normal : -normal;
      b2Vec2 velocityA = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
      b2Vec2 velocityB = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
      sample.velocityFirst =
          aIsFirst ? glm::vec2(velocityA.x, velocityA.y) : glm::vec2(velocityB.x, velocityB.y);
      sample.velocitySecond =
          aIsFirst ? glm::vec2(velocityB.x, velocityB.y) : glm::vec2(velocityA.x, velocityA.y);
    }
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
      sample.points.emplace_back(manifold.points[i].x, manifold.points[i].y);
  }
  // A snapshot: the handlers may start or end pairs.
  std::vector<std::pair<Key, Pair>> staying;
  for (auto& [key, pair] : pairs_) {
    if (pair.fresh) {
      pair.fresh = false;  // no Stay in the step that entered
      continue;
    }
    staying.emplace_back(key, pair);
  }
  for (const auto& [key, pair] : staying) {
    auto found = samples.find(key);
    // Trigger pairs have no sample because they are skipped above; their handlers receive only the
    // other collider.
    Notify(pair, Phase::Stay, found == samples.end() ? Sample{} : found->second);
  }
}

void ContactDispatcher::Notify(const Pair& pair, Phase phase, const Sample& sample) {
  Collider2D* first = pair.first.get();
  Collider2D* second = pair.second.get();
  if (!first || !second) return;
  // Both views are built before any handler runs, because handlers on the first side may destroy
  // the second; the references are tested again before that side is told. If either collider is
  // already gone, neither side is notified.
  Collision2D seenByFirst = SeenBy(*first, *second, sample, true);
  Collision2D seenBySecond = SeenBy(*second, *first, sample, false);
  NotifySide(*first, *second, pair.isSensor, phase, seenByFirst);
  if (pair.first && pair.second) NotifySide(*second, *first, pair.isSensor, phase, seenBySecond);
}

Collision2D ContactDispatcher::SeenBy(Collider2D& self, Collider2D& other, const Sample& sample,
                                      bool selfIsFirst) {
  Collision2D collision;
  collision.collider = &other;
  collision.rigidbody = other.attachedRigidbody();
  collision.gameObject = other.gameObject();
  collision.otherCollider = &self;
  collision.otherRigidbody = self.attachedRigidbody();
  // The sample's normal points from first to second; the receiver wants it from the other side.
  collision.normal = selfIsFirst ? -sample.normal : sample.normal;
  for (glm::vec2 point : sample.points) collision.contacts.push_back({point, collision.normal});
  glm::vec2 selfVelocity = selfIsFirst ? sample.velocityFirst : sample.velocitySecond;
  glm::vec2 otherVelocity = selfIsFirst ? sample.velocitySecond : sample.velocityFirst;
  // A box falling at (0, -5) onto still ground sees (0, 5), and the ground sees (0, -5).
  collision.relativeVelocity = otherVelocity - selfVelocity;
  return collision;
}

void ContactDispatcher::NotifySide(Collider2D& self, Collider2D& other, bool isSensor, Phase phase,
                                   const Collision2D& seen) {
  Ref<Collider2D> selfRef(&self);
  Ref<Collider2D> otherRef(&other);
  // The collider's own object comes first, then the body's object if it is another one, so a
  // component on a shared object is not called twice.
  std::vector<Ref<GameObject>> objects{Ref<GameObject>(self.gameObject())};
  Rigidbody2D* body = self.attachedRigidbody();
  if (body && body->gameObject() != self.gameObject()) objects.emplace_back(body->gameObject());
  for (auto& objectRef : objects) {
    GameObject* object = objectRef.get();
    if (!object) continue;
    ForEachEnabledComponent(*object, [&](Component& component) {
      Collider2D* otherCollider = otherRef.get();
      // Tested before every call, since the previous handler may have destroyed either collider.
      if (!otherCollider || !selfRef) return;
      if (isSensor) {
        if (phase == Phase::Enter) component.OnTriggerEnter2D(*otherCollider);
        if (phase == Phase::Stay) component.OnTriggerStay2D(*otherCollider);
        if (phase == Phase::Exit) component.OnTriggerExit2D(*otherCollider);
      } else {
        if (phase == Phase::Enter) component.OnCollisionEnter2D(seen);
        if (phase == Phase::Stay) component.OnCollisionStay2D(seen);
        if (phase == Phase::Exit) component.OnCollisionExit2D(seen);
      }
    });
  }
}

}  // namespace engine
