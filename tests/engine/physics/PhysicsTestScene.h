/*
 * Turns engine callbacks into plain strings that tests can compare. PhysicsScene builds objects
 * and steps the engine; during those steps the ContactProbe overrides receive contacts and append
 * them to a list, which tests read through Count and Changes. The build helpers are layered:
 * BodyBox starts from StaticBox, which starts from Object.
 */
#pragma once
// Shared fixture of the physics tests: an Engine with a PhysicsWorld, stepped at
// 1/30 s, helpers that build bodies and colliders in code, and a component that
// records the contact notifications it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/LogRecorder.h"

namespace physics_test {

using namespace engine;

// Records "Enter:Other", "Stay:Other", "Exit:Other", "TriggerEnter:Other", ...
class ContactProbe : public Behaviour {
 public:
  std::vector<std::string> events;
  // Gets one entry per collision enter, in order; triggers add none because their callback carries
  // no normal.
  std::vector<glm::vec2> enterNormals;

  void OnCollisionEnter2D(const Collision2D& c) override {
    Note("Enter", c.gameObject);
    enterNormals.push_back(c.normal);
  }
  void OnCollisionStay2D(const Collision2D& c) override { Note("Stay", c.gameObject); }
  void OnCollisionExit2D(const Collision2D& c) override { Note("Exit", c.gameObject); }
  void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other.gameObject()); }
  void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay", other.gameObject()); }
  void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other.gameObject()); }

  int Count(const std::string& event) const {
    int n = 0;
    // Compares the whole string, so "Stay:Ground" does not count "TriggerStay:Ground".
    for (auto& e : events) n += e == event ? 1 : 0;
    return n;
  }
  // Events other than stays, in order.
  std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    for (auto& e : events) {
      // Searches the whole entry, which covers "Stay:" and "TriggerStay:" alike; object names in
      // tests must therefore not contain "Stay".
      if (e.find("Stay") == std::string::npos) out.push_back(e);
    }
    return out;
  }

 private:
  void Note(const char* what, GameObject* other) {
    // The name is copied into the string, so the record stays valid after the other object is
    // destroyed.
    events.push_back(std::string(what) + ":" + other->name());
  }
};

// Collects logged errors while alive.
class ErrorLog : public testsupport::LogRecorder {
 public:
  ErrorLog() : LogRecorder(LogLevel::Error) {}
};

class PhysicsScene : public ::testing::Test {
 protected:
  PhysicsScene() : world(engine.Add<PhysicsWorld>()) {}

  GameObject* Object(const std::string& name, glm::vec2 position, Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    // Set after parenting and in world space, so callers pass world coordinates even for a child.
    g->transform()->SetPosition({position.x, position.y, 0.f});
    return g;
  }
  // A static box: no body of its own.
  GameObject* StaticBox(const std::string& name, glm::vec2 position, glm::vec2 size,
                        Transform* parent = nullptr) {
    GameObject* g = Object(name, position, parent);
    g->AddComponent<BoxCollider2D>()->set_size(size);
    return g;
  }
  GameObject* BodyBox(const std::string& name, glm::vec2 position, glm::vec2 size,
                      RigidbodyType2D type = RigidbodyType2D::Dynamic,
                      Transform* parent = nullptr) {
    GameObject* g = StaticBox(name, position, size, parent);
    // The body comes after the collider, so it has to take over a shape that already exists.
    g->AddComponent<Rigidbody2D>()->set_bodyType(type);
    return g;
  }
  static glm::vec2 Position(GameObject* g) {
    glm::vec3 p = g->transform()->position();
    return {p.x, p.y};
  }
  void Frames(int n) {
    // Thirty frames make one simulated second, the basis of the timings in the tests.
    for (int i = 0; i < n; ++i) engine.Step(1.f / 30);
  }

  // Must stay declared before world: members are initialised in declaration order, and world is
  // bound to what engine.Add returns.
  Engine engine;
  PhysicsWorld& world;
};

}  // namespace physics_test
