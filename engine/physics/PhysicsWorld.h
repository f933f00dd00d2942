#pragma once
// The Box2D world of one engine, and the bridge between it and the scene.
//
//   engine.Add<PhysicsWorld>();   // before creating or loading physics objects
//
// 1 unit = 1 metre, gravity (0, -9.81) m/s², fixed step 0.02 s with 8 velocity and 3
// position iterations. Each fixed step, after every component's FixedUpdate:
//   1. transforms moved since the pose last exchanged with their body (by code, a
//      tween or a moving parent) are pushed into the bodies, which are woken; kinematic
//      bodies follow their transform this way too (see PhysicsWorld.cpp for why);
//   2. b2World::Step;
//   3. dynamic and kinematic bodies write their pose back into their transforms;
//   4. the contacts queued during the step (and by colliders switched off since the
//      last step) are delivered: Enter/Exit once per collider pair, Stay every step.
// Components find the world through Current() (the current engine's).
#include <box2d/b2_world.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/kernel/Subsystem.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit2D.h"

class b2Shape;

namespace engine {

class Collider2D;
class CompositeCollider2D;
class GameObject;
class Rigidbody2D;

class PhysicsWorld : public Subsystem {
 public:
  static constexpr float kTimeStep = 0.02f;  // seconds
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  static constexpr float kMaxRayDistance = 10000.f;  // metres; longer rays are cut here

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The current engine's world; null when there is none.
  static PhysicsWorld* Current();

  void FixedStep(Engine&) override { Step(); }
  // One physics step of kTimeStep seconds (push, step, write back, deliver).
  void Step();
  // Pushes moved transforms into their bodies now (queries do this first, so they
  // see objects moved by code since the last step).
  void SyncTransforms();

  b2World& world() { return world_; }
  const PhysicsLayers& layers() const { return layers_; }
  PhysicsLayers& layers() { return layers_; }
  glm::vec2 gravity() const;
  void SetGravity(glm::vec2 gravity);
  // Changes the collision matrix and refilters every fixture.
  void IgnoreLayerCollision(int a, int b, bool ignore);

  // Queries over enabled colliders whose object's layer is in `layerMask` (32 bits).
  // Triggers are included.
  Collider2D* OverlapPoint(glm::vec2 point, int layerMask);
  std::vector<Collider2D*> OverlapPointAll(glm::vec2 point, int layerMask);
  Collider2D* OverlapCircle(glm::vec2 center, float radius, int layerMask);
  std::vector<Collider2D*> OverlapCircleAll(glm::vec2 center, float radius, int layerMask);
  // `size` is the full width and height; `angle` in degrees.
  Collider2D* OverlapBox(glm::vec2 center, glm::vec2 size, float angle, int layerMask);
  std::vector<Collider2D*> OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angle,
                                         int layerMask);
  // The nearest hit along `direction` (need not be unit) within `distance` metres.
  // A collider that contains the origin is not hit (a probe may start inside its own body).
  RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask);

  // Collider pairs touching now.
  std::size_t touchingPairs() const { return dispatcher_.touchingPairs(); }

  // Engine use, by the physics components.
  void AddRigidbody(Rigidbody2D* body);
  void RemoveRigidbody(Rigidbody2D* body);
  void AddCollider(Collider2D* collider);
  void RemoveCollider(Collider2D* collider);
  void AddComposite(CompositeCollider2D* composite);
  void RemoveComposite(CompositeCollider2D* composite);
  // Rebuilds the enabled colliders on `root` and below (their host body may have changed).
  void RebuildCollidersUnder(const GameObject& root);
  // Drops the fixtures of every collider carried by `body` (before it is destroyed).
  void DropFixturesOn(const b2Body* body);

 private:
  std::vector<Collider2D*> QueryPoint(glm::vec2 point, int layerMask, bool firstOnly);
  std::vector<Collider2D*> OverlapShape(const b2Shape& shape, glm::vec2 center, float angle,
                                        int layerMask, bool firstOnly);

  b2World world_;
  ContactRecorder recorder_;
  ContactDispatcher dispatcher_;
  PhysicsLayers layers_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<CompositeCollider2D*> composites_;
};

}  // namespace engine
