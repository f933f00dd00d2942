#pragma once
// A Box2D body for this object and the colliders on it and its children (unless a
// nearer Rigidbody2D sits between). The body exists while the component is enabled
// and its object active in the hierarchy; switching it off ends its contacts.
//
// Each fixed step the engine pushes a transform moved by code, a tween or a moving
// parent into the body (a teleport; the body is woken), steps the world, then writes
// dynamic and kinematic poses back into the transform (x, y and the z rotation; the
// transform's z is kept). So a body parented to a moving object rides along with it.
//
// Values set while there is no body are kept and applied when it is made.
#include <glm/glm.hpp>
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/physics/ForceMode2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/RigidbodyType2D.h"

class b2Body;

namespace engine {

class TypeRegistry;

class PhysicsWorld;

class Rigidbody2D : public Behaviour {
 public:
  static void RegisterType(TypeRegistry& registry);

  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void set_bodyType(RigidbodyType2D type);
  // Multiplies the world's gravity for this body.
  float gravityScale() const { return gravityScale_; }
  void set_gravityScale(float scale);
  // Metres per second.
  glm::vec2 velocity() const;
  void set_velocity(glm::vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void set_angularVelocity(float degreesPerSecond);
  // Keeps the body from turning (also named freezeRotation).
  bool fixedRotation() const { return fixedRotation_; }
  void set_fixedRotation(bool fixed);
  bool freezeRotation() const { return fixedRotation_; }
  void set_freezeRotation(bool fixed) { set_fixedRotation(fixed); }
  // When false the body takes no part in the simulation (no contacts, no queries).
  bool simulated() const { return simulated_; }
  void set_simulated(bool simulated);
  // Linear and angular damping, per second.
  float drag() const { return drag_; }
  void set_drag(float drag);
  float angularDrag() const { return angularDrag_; }
  void set_angularDrag(float drag);
  // Kilograms, from the colliders' areas and densities; 0 without a body.
  float mass() const;
  // World position of the body (metres); the transform's while there is no body.
  glm::vec2 position() const;

  // Newtons (Force) or newton-seconds (Impulse), through the centre of mass; wakes the body.
  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
  // Moves the body to `position` (world metres) during the next physics step, with the
  // velocity that gets it there, so bodies it pushes or carries react; the velocity it
  // had before is restored after that step.
  void MovePosition(glm::vec2 position);
  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void WakeUp();
  void Sleep();

  // Engine use.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  b2Body* body() const { return body_.get(); }
  // Teleports the body to its transform if that moved since the last exchange.
  void PushTransform();
  // Before the physics step (`dt` seconds): pushes a moved transform, starts a MovePosition.
  void BeforeStep(float dt);
  // The world is going away: drop the body.
  void ForgetWorld();
  // After the physics step: writes the pose back, ends a MovePosition.
  void AfterStep();

 private:
  void CreateBody();
  void DestroyBody();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1.f;
  glm::vec2 velocity_{0.f};
  float angularVelocity_ = 0.f;  // degrees per second
  bool fixedRotation_ = false;
  bool simulated_ = true;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;

  PhysicsWorld* world_ = nullptr;
  PhysicsBody body_;
  std::optional<glm::vec2> moveTarget_;
  std::optional<glm::vec2> velocityBeforeMove_;
};

}  // namespace engine
