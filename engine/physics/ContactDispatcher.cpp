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
  return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

// Calls `fn` on every enabled component of `object`, skipping any destroyed meanwhile.
template <typename Fn>
void ForEachEnabledComponent(GameObject& object, Fn fn) {
  std::vector<Ref<Component>> receivers;
  receivers.reserve(object.components().size());
  for (auto& c : object.components()) receivers.emplace_back(c.get());
  for (auto& r : receivers) {
    Component* c = r.get();
    if (c && c->isActiveAndEnabled()) fn(*c);
  }
}

}  // namespace

void ContactDispatcher::Deliver(const std::vector<ContactEvent>& events, b2World& world) {
  for (const ContactEvent& e : events) Apply(e);
  DeliverExits();
  DeliverStays(world);
}

void ContactDispatcher::Apply(const ContactEvent& e) {
  Key key = KeyOf(e.idA, e.idB);
  bool aIsFirst = e.idA == key.first;
  if (e.kind == ContactEvent::Kind::Begin) {
    Pair& pair = pairs_[key];
    if (pair.touching++ > 0) return;
    pair.first = aIsFirst ? e.a : e.b;
    pair.second = aIsFirst ? e.b : e.a;
    if (pair.exiting) {
      pair.exiting = false;  // touching again: nothing ended for the components
      return;
    }
    pair.sensor = e.sensor;
    pair.fresh = true;
    Sample sample;
    sample.normal = aIsFirst ? e.normal : -e.normal;
    for (int i = 0; i < e.pointCount; ++i) sample.points.push_back(e.points[i]);
    sample.velocityFirst = aIsFirst ? e.velocityA : e.velocityB;
    sample.velocitySecond = aIsFirst ? e.velocityB : e.velocityA;
    Pair copy = pair;  // the handlers may add pairs and move this one
    Notify(copy, Phase::Enter, sample);
    return;
  }
  auto it = pairs_.find(key);
  if (it == pairs_.end() || it->second.touching == 0) return;
  // Exits wait for the end of the queue: the pair may begin again in it.
  if (--it->second.touching == 0) it->second.exiting = true;
}

void ContactDispatcher::DeliverExits() {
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
  std::map<Key, Sample> samples;
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    Collider2D* a = ContactRecorder::ColliderOf(c->GetFixtureA());
    Collider2D* b = ContactRecorder::ColliderOf(c->GetFixtureB());
    if (!a || !b) continue;
    Key key = KeyOf(a->instanceId(), b->instanceId());
    auto pit = pairs_.find(key);
    if (pit == pairs_.end() || pit->second.sensor) continue;
    bool aIsFirst = a->instanceId() == key.first;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    Sample& s = samples[key];
    if (s.points.empty()) {
      glm::vec2 n(wm.normal.x, wm.normal.y);
      s.normal = aIsFirst ? n : -n;
      b2Vec2 va = c->GetFixtureA()->GetBody()->GetLinearVelocity();
      b2Vec2 vb = c->GetFixtureB()->GetBody()->GetLinearVelocity();
      s.velocityFirst = aIsFirst ? glm::vec2(va.x, va.y) : glm::vec2(vb.x, vb.y);
      s.velocitySecond = aIsFirst ? glm::vec2(vb.x, vb.y) : glm::vec2(va.x, va.y);
    }
    for (int i = 0; i < c->GetManifold()->pointCount; ++i)
      s.points.emplace_back(wm.points[i].x, wm.points[i].y);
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
    auto sit = samples.find(key);
    Notify(pair, Phase::Stay, sit == samples.end() ? Sample{} : sit->second);
  }
}

void ContactDispatcher::Notify(const Pair& pair, Phase phase, const Sample& sample) {
  Collider2D* first = pair.first.get();
  Collider2D* second = pair.second.get();
  if (!first || !second) return;
  Collision2D seenByFirst = SeenBy(*first, *second, sample, true);
  Collision2D seenBySecond = SeenBy(*second, *first, sample, false);
  NotifySide(*first, *second, pair.sensor, phase, seenByFirst);
  if (pair.first && pair.second) NotifySide(*second, *first, pair.sensor, phase, seenBySecond);
}

Collision2D ContactDispatcher::SeenBy(Collider2D& self, Collider2D& other, const Sample& sample,
                                      bool selfIsFirst) {
  Collision2D c;
  c.collider = &other;
  c.rigidbody = other.attachedRigidbody();
  c.gameObject = other.gameObject();
  c.otherCollider = &self;
  c.otherRigidbody = self.attachedRigidbody();
  // The sample's normal points from first to second; the receiver wants it from the other side.
  c.normal = selfIsFirst ? -sample.normal : sample.normal;
  for (glm::vec2 p : sample.points) c.contacts.push_back({p, c.normal});
  glm::vec2 vSelf = selfIsFirst ? sample.velocityFirst : sample.velocitySecond;
  glm::vec2 vOther = selfIsFirst ? sample.velocitySecond : sample.velocityFirst;
  c.relativeVelocity = vOther - vSelf;
  return c;
}

void ContactDispatcher::NotifySide(Collider2D& self, Collider2D& other, bool sensor, Phase phase,
                                   const Collision2D& seen) {
  Ref<Collider2D> selfRef(&self);
  Ref<Collider2D> otherRef(&other);
  std::vector<Ref<GameObject>> objects{Ref<GameObject>(self.gameObject())};
  Rigidbody2D* body = self.attachedRigidbody();
  if (body && body->gameObject() != self.gameObject()) objects.emplace_back(body->gameObject());
  for (auto& objectRef : objects) {
    GameObject* object = objectRef.get();
    if (!object) continue;
    ForEachEnabledComponent(*object, [&](Component& c) {
      Collider2D* o = otherRef.get();
      if (!o || !selfRef) return;
      if (sensor) {
        if (phase == Phase::Enter) c.OnTriggerEnter2D(*o);
        if (phase == Phase::Stay) c.OnTriggerStay2D(*o);
        if (phase == Phase::Exit) c.OnTriggerExit2D(*o);
      } else {
        if (phase == Phase::Enter) c.OnCollisionEnter2D(seen);
        if (phase == Phase::Stay) c.OnCollisionStay2D(seen);
        if (phase == Phase::Exit) c.OnCollisionExit2D(seen);
      }
    });
  }
}

}  // namespace engine
