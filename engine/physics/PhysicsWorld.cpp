// Why kinematic bodies follow their transform by teleport (SetTransform) rather than
// by a velocity that reaches the target in one step: our moving pieces (clouds,
// platforms) move by tweens on their transforms, and a body that rides one is
// parented to it, so the parent's move carries the rider through its own transform
// push. A velocity-driven platform would also carry that rider by friction, moving it
// twice and letting it creep forward on the platform. A kinematic body that moves by
// its own velocity (set by code, or MovePosition) still carries what stands on it, and
// writes its pose back to its transform.
//
// Stays come from Box2D's contact list after the step (only read there, never kept),
// enters and exits from the queue the listener filled during the step.
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/kernel/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SaneValue.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CompositeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

bool LayerAllowed(const Collider2D* c, int layerMask) {
  return c && PhysicsLayers::InMask(c->gameObject()->layer(), layerMask);
}

class PointQuery : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 point, int mask, bool firstOnly)
      : point_(point), mask_(mask), firstOnly_(firstOnly) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ContactRecorder::ColliderOf(fixture);
    // The tree's boxes are padded: confirm the point against the shape itself.
    if (!LayerAllowed(c, mask_) || !fixture->TestPoint(point_)) return true;
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return !firstOnly_;
  }
  std::vector<Collider2D*> found;

 private:
  b2Vec2 point_;
  int mask_;
  bool firstOnly_;
};

class ShapeQuery : public b2QueryCallback {
 public:
  ShapeQuery(const b2Shape& shape, const b2Transform& xf, int mask, bool firstOnly)
      : shape_(shape), xf_(xf), mask_(mask), firstOnly_(firstOnly) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ContactRecorder::ColliderOf(fixture);
    if (!LayerAllowed(c, mask_) || !Overlaps(*fixture)) return true;
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return !firstOnly_;
  }
  std::vector<Collider2D*> found;

 private:
  bool Overlaps(const b2Fixture& fixture) const {
    const b2Shape* other = fixture.GetShape();
    for (int32 i = 0; i < other->GetChildCount(); ++i) {
      if (b2TestOverlap(&shape_, 0, other, i, xf_, fixture.GetBody()->GetTransform())) return true;
    }
    return false;
  }
  const b2Shape& shape_;
  b2Transform xf_;
  int mask_;
  bool firstOnly_;
};

class NearestRayHit : public b2RayCastCallback {
 public:
  explicit NearestRayHit(int mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    Collider2D* c = ContactRecorder::ColliderOf(fixture);
    if (!LayerAllowed(c, mask_)) return -1.f;  // skip, keep the ray as it is
    hit.collider = c;
    hit.point = {point.x, point.y};
    hit.normal = {normal.x, normal.y};
    hit.fraction = fraction;
    return fraction;  // only nearer hits from now on
  }
  RaycastHit2D hit;

 private:
  int mask_;
};

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0.f, -9.81f)) {
  world_.SetContactListener(&recorder_);
}

PhysicsWorld::~PhysicsWorld() {
  // Normally the scenes are gone by now; whatever is left must not outlive the b2World.
  for (Collider2D* c : colliders_) c->ForgetWorld();
  for (CompositeCollider2D* c : composites_) c->ForgetWorld();
  for (Rigidbody2D* b : bodies_) b->ForgetWorld();
  world_.SetContactListener(nullptr);
}

PhysicsWorld* PhysicsWorld::Current() {
  return Engine::HasCurrent() ? Engine::Current().Find<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::SyncTransforms() {
  for (std::size_t i = 0; i < composites_.size(); ++i) composites_[i]->BeforeStep();
  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->PushTransform();
  for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->SyncBeforeStep();
}

void PhysicsWorld::Step() {
  SyncTransforms();
  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->BeforeStep(kTimeStep);
  world_.Step(kTimeStep, kVelocityIterations, kPositionIterations);
  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->AfterStep();
  dispatcher_.Deliver(recorder_.TakeEvents(), world_);
}

glm::vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = world_.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(glm::vec2 gravity) {
  world_.SetGravity({gravity.x, gravity.y});
  for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  layers_.IgnoreLayerCollision(a, b, ignore);
  for (Collider2D* c : colliders_) c->Refilter(layers_);
}

Collider2D* PhysicsWorld::OverlapPoint(glm::vec2 point, int layerMask) {
  auto found = QueryPoint(point, layerMask, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(glm::vec2 point, int layerMask) {
  return QueryPoint(point, layerMask, false);
}

std::vector<Collider2D*> PhysicsWorld::QueryPoint(glm::vec2 point, int layerMask, bool firstOnly) {
  // Nothing lies out there; Box2D's tree must not see NaN or infinite bounds.
  if (!SaneValue::Is(point)) return {};
  SyncTransforms();
  PointQuery query({point.x, point.y}, layerMask, firstOnly);
  b2AABB box;
  box.lowerBound.Set(point.x - b2_epsilon, point.y - b2_epsilon);
  box.upperBound.Set(point.x + b2_epsilon, point.y + b2_epsilon);
  world_.QueryAABB(&query, box);
  return query.found;
}

std::vector<Collider2D*> PhysicsWorld::OverlapShape(const b2Shape& shape, glm::vec2 center,
                                                    float angle, int layerMask, bool firstOnly) {
  if (!SaneValue::Is(center) || !SaneValue::Is(angle)) return {};
  SyncTransforms();
  b2Transform pose({center.x, center.y}, b2Rot(angle * glm::pi<float>() / 180.f));
  ShapeQuery query(shape, pose, layerMask, firstOnly);
  b2AABB box;
  shape.ComputeAABB(&box, pose, 0);
  world_.QueryAABB(&query, box);
  return query.found;
}

Collider2D* PhysicsWorld::OverlapCircle(glm::vec2 center, float radius, int layerMask) {
  auto found = OverlapCircleAll(center, radius, layerMask);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(glm::vec2 center, float radius,
                                                        int layerMask) {
  if (!(radius > 0.f)) return OverlapPointAll(center, layerMask);
  if (!SaneValue::Is(radius)) return {};
  b2CircleShape circle;
  circle.m_radius = radius;
  return OverlapShape(circle, center, 0.f, layerMask, false);
}

Collider2D* PhysicsWorld::OverlapBox(glm::vec2 center, glm::vec2 size, float angle, int layerMask) {
  auto found = OverlapBoxAll(center, size, angle, layerMask);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angle,
                                                     int layerMask) {
  if (!(size.x > b2_linearSlop) || !(size.y > b2_linearSlop))
    return OverlapPointAll(center, layerMask);
  if (!SaneValue::Is(size)) return {};
  b2PolygonShape box;
  box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
  return OverlapShape(box, center, angle, layerMask, false);
}

RaycastHit2D PhysicsWorld::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                   int layerMask) {
  float length = glm::length(direction);
  distance = std::min(distance, kMaxRayDistance);
  if (!(length > 0.f) || !(distance > 0.f) || !SaneValue::Is(origin) || !std::isfinite(length))
    return {};
  SyncTransforms();
  glm::vec2 end = origin + direction / length * distance;
  NearestRayHit callback(layerMask);
  world_.RayCast(&callback, {origin.x, origin.y}, {end.x, end.y});
  RaycastHit2D hit = callback.hit;
  if (hit) hit.distance = hit.fraction * distance;
  return hit;
}

void PhysicsWorld::AddRigidbody(Rigidbody2D* body) {
  if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody2D* body) { std::erase(bodies_, body); }

void PhysicsWorld::AddCollider(Collider2D* collider) {
  if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end())
    colliders_.push_back(collider);
}

void PhysicsWorld::RemoveCollider(Collider2D* collider) { std::erase(colliders_, collider); }

void PhysicsWorld::AddComposite(CompositeCollider2D* composite) {
  if (std::find(composites_.begin(), composites_.end(), composite) == composites_.end()) {
    composites_.push_back(composite);
  }
}

void PhysicsWorld::RemoveComposite(CompositeCollider2D* composite) {
  std::erase(composites_, composite);
}

void PhysicsWorld::RebuildCollidersUnder(const GameObject& root) {
  std::vector<Collider2D*> affected;
  for (Collider2D* c : colliders_) {
    const GameObject* g = c->gameObject();
    if (g == &root || c->transform()->IsChildOf(root.transform())) affected.push_back(c);
  }
  for (Collider2D* c : affected) c->Rebuild();
}

void PhysicsWorld::DropFixturesOn(const b2Body* body) {
  for (Collider2D* c : colliders_) {
    if (c->hostBody() == body) c->DropFixtures();
  }
}

}  // namespace engine
