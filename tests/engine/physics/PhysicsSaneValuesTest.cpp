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

// Pairs every setter in the table with every bad number. A pair passes when the error names the
// object and the property, and when one further frame leaves the position finite and close to
// where it was.
TEST_F(PhysicsSaneValuesTest, SettersRefuseNonFiniteAndHugeNumbers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  GameObject* box = BodyBox("Poster", {1.f, 2.f}, {1.f, 1.f});
  auto* rig = box->GetComponent<Rigidbody2D>();
  auto* collider = box->GetComponent<BoxCollider2D>();
  // The circle shares the object with the box, so a single name, "Poster", fits the expected
  // message of every row.
  auto* circle = box->AddComponent<CircleCollider2D>();
  Frames(1);
  struct Row {
    // Must match the word that the setter writes into its message. The world and the local
    // variants report the same word, which is why some rows repeat it.
    const char* what;
    std::function<void(float)> set;
  };
  const Row rows[] = {
      {"position",
       [&](float v) {
         box->transform()->SetPosition({v, 0.f, 0.f});
       }},
      {"position",
       [&](float v) {
         box->transform()->SetLocalPosition({0.f, v, 0.f});
       }},
      {"rotation",
       [&](float v) {
         box->transform()->SetLocalEulerAngles({0.f, 0.f, v});
       }},
      {"rotation",
       [&](float v) {
         box->transform()->SetEulerAngles({0.f, 0.f, v});
       }},
      {"scale",
       [&](float v) {
         box->transform()->SetLocalScale({v, 1.f, 1.f});
       }},
      {"velocity",
       [&](float v) {
         rig->set_velocity({v, 0.f});
       }},
      {"angularVelocity", [&](float v) { rig->set_angularVelocity(v); }},
      {"gravityScale", [&](float v) { rig->set_gravityScale(v); }},
      {"drag", [&](float v) { rig->set_drag(v); }},
      {"force",
       [&](float v) {
         rig->AddForce({0.f, v});
       }},
      {"MovePosition",
       [&](float v) {
         rig->MovePosition({v, v});
       }},
      {"size",
       [&](float v) {
         collider->set_size({v, 1.f});
       }},
      {"offset",
       [&](float v) {
         collider->set_offset({v, 0.f});
       }},
      {"density", [&](float v) { collider->set_density(v); }},
      {"radius", [&](float v) { circle->set_radius(v); }},
  };
  for (const Row& row : rows) {
    // -2e6 is finite and just twice the size of the 1e6 that the next test uses as an acceptable
    // position and scale, so for those two the limit lies in between.
    for (float bad : {nan, inf, -inf, 1e30f, -2e6f}) {
      SCOPED_TRACE(std::string(row.what) + " " + std::to_string(bad));
      const glm::vec3 before = box->transform()->position();
      // Created anew for each value, so a message from an earlier pass cannot satisfy the check.
      ErrorLog errors;
      row.set(bad);
      EXPECT_TRUE(errors.Contains(std::string("Poster: ") + row.what + ": refusing")) << row.what;
      Frames(1);
      const glm::vec3 after = box->transform()->position();
      EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y));
      // The body is dynamic and goes on falling from row to row, so some movement is normal; 10 m
      // leaves room for that but not for a jump to a refused value.
      EXPECT_LT(glm::length(after - before), 10.f);
    }
  }
  EXPECT_EQ(collider->size(), glm::vec2(1.f, 1.f));
}

// Every local value sane, the world pose not: a chain of parents at scale 1e6 puts a
// child's body at infinity and its shapes at 1e12. Refused at the physics bridge with
// the object's path; everything else keeps simulating.
TEST_F(PhysicsSaneValuesTest, WorldPosesAndShapesOutOfRangeAreRefused) {
  Transform* parent = nullptr;
  for (int i = 0; i < 8; ++i) {
    GameObject* g = GameObject::Create("S" + std::to_string(i), parent);
    // Scales multiply down the chain: after seven levels the product is 1e42, above the largest
    // float of about 3.4e38, so the deepest world positions overflow to infinity.
    g->transform()->SetLocalScale({1e6f, 1e6f, 1.f});
    g->transform()->SetLocalPosition({1e6f, 1e6f, 0.f});
    parent = g->transform();
  }
  GameObject* big = GameObject::Create("Big");
  big->transform()->SetLocalScale({1e6f, 1e6f, 1.f});
  ErrorLog errors;
  GameObject* deep = GameObject::Create("Deep", parent);
  deep->AddComponent<BoxCollider2D>();
  deep->AddComponent<Rigidbody2D>();
  // Has no Rigidbody2D, so its refusal has to come from the path that gives a lone collider a
  // static body.
  GameObject* deepStatic = GameObject::Create("DeepStatic", parent);
  deepStatic->AddComponent<BoxCollider2D>();
  GameObject* wide = GameObject::Create("Wide", big->transform());
  // The position here is fine, but the scale of 1e6 times the size of 1e6 makes the shape 1e12
  // wide.
  wide->AddComponent<BoxCollider2D>()->set_size({1e6f, 1.f});
  StaticBox("Floor", {0.f, -2.f}, {10.f, 1.f});
  GameObject* faller = BodyBox("Faller", {0.f, 2.f}, {1.f, 1.f});
  Frames(30);
  EXPECT_TRUE(errors.Contains("S7/Deep: world position")) << "a body at infinity";
  EXPECT_TRUE(errors.Contains("S7/DeepStatic: world position")) << "a static collider's own body";
  EXPECT_TRUE(errors.Contains("Big/Wide")) << "a shape of 1e12";
  // A refused body is not created at all, so code that calls body() has to be ready for null.
  EXPECT_EQ(deep->GetComponent<Rigidbody2D>()->body(), nullptr);
  // The floor's top is at -1.5, and half the box's height puts its resting centre at -1.
  EXPECT_NEAR(Position(faller).y, -1.f, 0.1f) << "the rest of the world steps on";
}

TEST_F(PhysicsSaneValuesTest, ABodyCarriedOutOfRangeStaysAndIsReportedOnce) {
  GameObject* holder = GameObject::Create("Holder");
  GameObject* box =
      BodyBox("Crate", {1.f, 1.f}, {1.f, 1.f}, RigidbodyType2D::Kinematic, holder->transform());
  // Lets the body take up its valid pose first; that pose is the one it must keep below.
  Frames(1);
  ErrorLog errors;
  holder->transform()->SetLocalScale({1e6f, 1e6f, 1.f});
  // Both values are acceptable alone, but together they put the crate at world x = 1e12.
  box->transform()->SetLocalPosition({1e6f, 0.f, 0.f});
  Frames(5);
  int reports = 0;
  for (const auto& [level, line] : errors.lines)
    reports += line.find("Holder/Crate: world position") != std::string::npos;
  // Five frames ran with the same bad pose, so a report on every step would give at least five.
  EXPECT_EQ(reports, 1);
  b2Vec2 at = box->GetComponent<Rigidbody2D>()->body()->GetPosition();
  // The Box2D body keeps its last good x of 1 while the transform holds the out-of-range value.
  EXPECT_NEAR(at.x, 1.f, 1e-3f);
  // With the holder back at scale 1, local x = 3 is world x = 3 again, and the surviving body must
  // move there.
  holder->transform()->SetLocalScale({1.f, 1.f, 1.f});
  box->transform()->SetLocalPosition({3.f, 1.f, 0.f});
  Frames(1);
  EXPECT_NEAR(box->GetComponent<Rigidbody2D>()->body()->GetPosition().x, 3.f, 1e-3f)
      << "back in range, it follows";
}

}  // namespace
}  // namespace physics_test
