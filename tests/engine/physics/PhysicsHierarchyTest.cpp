/*
 * Checks how physics follows the transform tree: which Box2D body hosts a collider's shape, and
 * how movement, scale and mirroring of a parent reach bodies and shapes below it. Tests change
 * transforms or components and then look at positions, host bodies or point queries. Some call
 * Frames(1) first to let the change reach the physics world, while others ask at once and so
 * require the result before any step.
 */
#include <box2d/b2_body.h>

#include "engine/physics/CompositeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

using PhysicsHierarchyTest = PhysicsScene;

TEST_F(PhysicsHierarchyTest, BodyParentedToAMovedKinematicPlatformRidesIt) {
  GameObject* platform = BodyBox("Platform", {0.f, 0.f}, {4.f, 0.5f}, RigidbodyType2D::Kinematic);
  // The platform's top is at 0.25 and the rider's half height is 0.5, so it rests at 0.75;
  // starting at 0.76 leaves a small drop to settle.
  GameObject* rider =
      BodyBox("Rider", {0.f, 0.76f}, {1.f, 1.f}, RigidbodyType2D::Dynamic, platform->transform());
  Frames(15);
  glm::vec3 localBefore = rider->transform()->localPosition();

  for (int i = 0; i < 30; ++i) {
    platform->transform()->Translate({0.05f, 0.02f, 0.f});  // a tween would do the same each frame
    Frames(1);
  }

  // Thirty moves of 0.05 add up to 1.5 in x, and of 0.02 to 0.6 in y, which is where the 0.6 in
  // the rider's expected height comes from.
  EXPECT_NEAR(Position(platform).x, 1.5f, 1e-4f);
  EXPECT_NEAR(Position(rider).x, 1.5f, 0.02f);
  EXPECT_NEAR(Position(rider).y, 0.6f + 0.75f, 0.03f);  // still standing on it
  EXPECT_NEAR(rider->transform()->localPosition().x, localBefore.x, 0.02f);
}

TEST_F(PhysicsHierarchyTest, KinematicBodyMovingByVelocityCarriesWhatStandsOnIt) {
  GameObject* platform = BodyBox("Platform", {0.f, 0.f}, {6.f, 0.5f}, RigidbodyType2D::Kinematic);
  GameObject* crate = BodyBox("Crate", {0.f, 0.76f}, {1.f, 1.f});
  Frames(15);
  // The crate is not a child of the platform here, so nothing but contact can move it, hence the
  // looser bound of 0.6 below.
  platform->GetComponent<Rigidbody2D>()->set_velocity({1.f, 0.f});
  Frames(30);
  // One second at 1 m/s gives 1 m; the tolerance covers about one frame of travel, 0.033 m.
  EXPECT_NEAR(Position(platform).x, 1.f, 0.04f);  // the pose is written back to the transform
  EXPECT_GT(Position(crate).x, 0.6f);             // friction carried it
}

TEST_F(PhysicsHierarchyTest, ScaleAndMirroringApplyToShapeAndOffset) {
  struct Case {
    const char* name;
    glm::vec3 scale;
    glm::vec2 offset;
    // Worked out for a 1 x 1 box. Doubled, the offset 1 becomes 2 and the half width 1, so the box
    // covers x 1 to 3. Scaled by -3, the centre moves to -3 and the half width is 1.5, covering
    // -4.5 to -1.5.
    glm::vec2 inside, outside;
  } cases[] = {
      {"mirrored", {-1.f, 1.f, 1.f}, {2.f, 0.f}, {-2.f, 0.f}, {2.f, 0.f}},
      {"doubled", {2.f, 2.f, 1.f}, {1.f, 0.f}, {2.9f, 0.9f}, {0.9f, 0.f}},
      {"mirrored and stretched", {-3.f, 1.f, 1.f}, {1.f, 0.f}, {-4.4f, 0.f}, {-1.4f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* g = Object("Scaled", {0.f, 0.f});
    g->transform()->SetLocalScale(c.scale);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->set_offset(c.offset);
    // No frame runs between the changes and this call, so the answer has to use the current scale
    // and offset.
    EXPECT_TRUE(box->OverlapPoint(c.inside));
    EXPECT_FALSE(box->OverlapPoint(c.outside));
    engine.scenes().DestroyImmediate(g);
  }
}

TEST_F(PhysicsHierarchyTest, MirroringAParentBodyMirrorsItsChildColliders) {
  GameObject* body = BodyBox("Unit", {0.f, 5.f}, {1.f, 1.f});
  body->GetComponent<Rigidbody2D>()->set_gravityScale(0.f);
  GameObject* hand = StaticBox("Hand", {0.f, 0.f}, {0.5f, 0.5f}, body->transform());
  // StaticBox places by world position, which left the hand at the world origin; local (1, 0)
  // under the unit puts it at world (1, 5).
  hand->transform()->SetLocalPosition({1.f, 0.f, 0.f});
  Frames(1);
  EXPECT_NE(Physics2D::OverlapPoint({1.f, 5.f}), nullptr);

  body->transform()->SetLocalScale({-1.f, 1.f, 1.f});  // turns to face left
  Frames(1);
  EXPECT_EQ(Physics2D::OverlapPoint({1.f, 5.f}), nullptr);
  // The unit itself reaches just 0.5 to either side, so at x = -1 the hand is the one shape that
  // can answer.
  EXPECT_EQ(Physics2D::OverlapPoint({-1.f, 5.f}), hand->GetComponent<Collider2D>());
}

TEST_F(PhysicsHierarchyTest, ZeroOrNegativeSizesAreRefusedNamingTheObject) {
  ErrorLog errors;
  GameObject* level = Object("Level", {0.f, 0.f});
  GameObject* ground = StaticBox("Ground", {0.f, 0.f}, {2.f, 1.f}, level->transform());
  auto* box = ground->GetComponent<BoxCollider2D>();

  // One error is expected per refused call, and the earlier size of 2 x 1 must survive both.
  box->set_size({0.f, 1.f});
  box->set_size({2.f, -1.f});
  EXPECT_EQ(errors.lines.size(), 2u);
  EXPECT_TRUE(errors.Contains("Level/Ground"));
  EXPECT_EQ(box->size(), glm::vec2(2.f, 1.f));
  // x = 0.9 lies inside only while the width is still 2, so the shape is checked as well as the
  // stored size.
  EXPECT_NE(Physics2D::OverlapPoint({0.9f, 0.f}), nullptr);

  errors.lines.clear();
  // The size stays valid, but zero scale flattens the shape, so this refusal has to come from
  // applying the transform, not from the size setter.
  ground->transform()->SetLocalScale({0.f, 1.f, 1.f});
  Frames(1);
  EXPECT_TRUE(errors.Contains("Level/Ground"));
  EXPECT_EQ(errors.lines.size(), 1u);  // once, not every step
  Frames(3);
  EXPECT_EQ(errors.lines.size(), 1u);
  EXPECT_EQ(Physics2D::OverlapPoint({0.f, 0.f}), nullptr);
}

TEST_F(PhysicsHierarchyTest, ChildCollidersBecomeFixturesOfTheParentBody) {
  GameObject* cart = BodyBox("Cart", {0.f, 3.f}, {1.f, 1.f});
  GameObject* wheel = StaticBox("Wheel", {1.f, 3.f}, {1.f, 1.f}, cart->transform());
  auto* body = cart->GetComponent<Rigidbody2D>();
  auto* wheelCollider = wheel->GetComponent<Collider2D>();

  EXPECT_EQ(wheelCollider->attachedRigidbody(), body);
  EXPECT_EQ(wheelCollider->hostBody(), body->body());
  // Two 1 x 1 boxes at density 1 give 2, so the wheel's mass counts towards the cart.
  EXPECT_NEAR(body->mass(), 2.f, 1e-4f);
  Frames(10);
  EXPECT_LT(Position(wheel).y, 3.f);  // carried by the falling parent
  EXPECT_NEAR(Position(wheel).x - Position(cart).x, 1.f, 1e-4f);

  // Without the body the child becomes static where it is.
  engine.scenes().DestroyImmediate(body);
  // Asked without a frame in between: the collider must already have a new host when the body
  // component is gone.
  ASSERT_NE(wheelCollider->hostBody(), nullptr);
  EXPECT_EQ(wheelCollider->hostBody()->GetType(), b2_staticBody);
}

TEST_F(PhysicsHierarchyTest, ColliderReparentedUnderABodyJoinsIt) {
  GameObject* cart = BodyBox("Cart", {0.f, 3.f}, {1.f, 1.f});
  GameObject* crate = StaticBox("Crate", {1.f, 3.f}, {1.f, 1.f});
  Frames(1);
  ASSERT_EQ(crate->GetComponent<Collider2D>()->hostBody()->GetType(), b2_staticBody);

  crate->transform()->SetParent(cart->transform());
  // One frame lets the new parent take effect before the host body is compared.
  Frames(1);

  EXPECT_EQ(crate->GetComponent<Collider2D>()->hostBody(),
            cart->GetComponent<Rigidbody2D>()->body());
  EXPECT_NEAR(cart->GetComponent<Rigidbody2D>()->mass(), 2.f, 1e-4f);
}

TEST_F(PhysicsHierarchyTest, CompositeHoldsItsCollidersInOneStaticBody) {
  GameObject* wall = Object("Wall", {0.f, 0.f});
  wall->AddComponent<CompositeCollider2D>();
  GameObject* a = StaticBox("A", {0.f, 0.f}, {1.f, 1.f}, wall->transform());
  GameObject* b = StaticBox("B", {0.f, 1.f}, {1.f, 1.f}, wall->transform());
  b2Body* shared = a->GetComponent<Collider2D>()->hostBody();
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(b->GetComponent<Collider2D>()->hostBody(), shared);
  EXPECT_EQ(shared->GetType(), b2_staticBody);

  wall->transform()->SetPosition({3.f, 0.f, 0.f});
  // B stood at (0, 1) and moved with the wall to (3, 1). No frame runs here, so the query itself
  // must see the move.
  EXPECT_NE(Physics2D::OverlapPoint({3.f, 1.f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0.f, 1.f}), nullptr);
}

TEST_F(PhysicsHierarchyTest, SwitchingTheBodyOffAndOnKeepsItsColliders) {
  GameObject* crate = BodyBox("Crate", {0.f, 3.f}, {1.f, 1.f});
  auto* body = crate->GetComponent<Rigidbody2D>();
  body->set_enabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.f, 3.f}), nullptr);  // no body, no fixtures
  Frames(5);
  // The tight tolerance rules out even a single step of falling while the body is off.
  EXPECT_NEAR(Position(crate).y, 3.f, 1e-6f);
  body->set_enabled(true);
  EXPECT_NE(Physics2D::OverlapPoint({0.f, 3.f}), nullptr);
  Frames(5);
  EXPECT_LT(Position(crate).y, 3.f);
}

}  // namespace
}  // namespace physics_test
