// Numbers that would trip Box2D or poison a pose (NaN, infinities, 1e30) are refused by
// the transform and physics setters themselves, whoever calls them: logged with the
// object's path, the old value kept, and the world steps on.
#include <cmath>
#include <functional>
#include <limits>

#include "engine/physics/CircleCollider2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

class PhysicsSaneValuesTest : public PhysicsScene {};

TEST_F(PhysicsSaneValuesTest, SettersRefuseNonFiniteAndHugeNumbers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  GameObject* box = BodyBox("Poster", {1.f, 2.f}, {1.f, 1.f});
  auto* rig = box->GetComponent<Rigidbody2D>();
  auto* collider = box->GetComponent<BoxCollider2D>();
  auto* circle = box->AddComponent<CircleCollider2D>();
  Frames(1);
  struct Row {
    const char* what;
    std::function<void(float)> set;
  };
  const Row rows[] = {
      {"position", [&](float v) { box->transform()->SetPosition({v, 0.f, 0.f}); }},
      {"position", [&](float v) { box->transform()->SetLocalPosition({0.f, v, 0.f}); }},
      {"rotation", [&](float v) { box->transform()->SetLocalEulerAngles({0.f, 0.f, v}); }},
      {"rotation", [&](float v) { box->transform()->SetEulerAngles({0.f, 0.f, v}); }},
      {"scale", [&](float v) { box->transform()->SetLocalScale({v, 1.f, 1.f}); }},
      {"velocity", [&](float v) { rig->set_velocity({v, 0.f}); }},
      {"angularVelocity", [&](float v) { rig->set_angularVelocity(v); }},
      {"gravityScale", [&](float v) { rig->set_gravityScale(v); }},
      {"drag", [&](float v) { rig->set_drag(v); }},
      {"force", [&](float v) { rig->AddForce({0.f, v}); }},
      {"MovePosition", [&](float v) { rig->MovePosition({v, v}); }},
      {"size", [&](float v) { collider->set_size({v, 1.f}); }},
      {"offset", [&](float v) { collider->set_offset({v, 0.f}); }},
      {"density", [&](float v) { collider->set_density(v); }},
      {"radius", [&](float v) { circle->set_radius(v); }},
  };
  for (const Row& row : rows) {
    for (float bad : {nan, inf, -inf, 1e30f, -2e6f}) {
      SCOPED_TRACE(std::string(row.what) + " " + std::to_string(bad));
      const glm::vec3 before = box->transform()->position();
      ErrorLog errors;
      row.set(bad);
      EXPECT_TRUE(errors.Contains(std::string("Poster: ") + row.what + ": refusing")) << row.what;
      Frames(1);
      const glm::vec3 after = box->transform()->position();
      EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y));
      EXPECT_LT(glm::length(after - before), 10.f);
    }
  }
  EXPECT_EQ(collider->size(), glm::vec2(1.f, 1.f));
}

}  // namespace
}  // namespace physics_test
