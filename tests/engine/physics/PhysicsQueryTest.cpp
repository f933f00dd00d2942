/*
 * Exercises the Physics2D lookups: point, circle and box overlaps, raycasts, and the mapping
 * between layer names and numbers. Scenes are built from colliders without bodies, and the queries
 * run without stepping the engine, so they must reflect the transforms as they stand at the moment
 * of the call. Expected distances follow from the box sizes and positions at the top of each test.
 */
#include <limits>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

using PhysicsQueryTest = PhysicsScene;

TEST_F(PhysicsQueryTest, OverlapPointRespectsTheLayerMaskAndIncludesTriggers) {
  GameObject* solid = StaticBox("Solid", {0.f, 0.f}, {2.f, 2.f});
  // The solid covers x -1 to 1 and the zone -0.5 to 1.5, so x = 0.2 lies in both and x = 1.3 in
  // the zone alone.
  GameObject* zone = StaticBox("Zone", {0.5f, 0.f}, {2.f, 2.f});
  zone->set_layer(3);
  zone->GetComponent<BoxCollider2D>()->set_isTrigger(true);
  GameObject* edge = Object("Edge", {0.f, 0.f});
  // An edge has no area, so it must not appear in any result even though the probe point lies
  // exactly on it.
  edge->AddComponent<EdgeCollider2D>()->set_points(
      {{-1.f, 0.f}, {1.f, 0.f}});  // through the probe point
  auto* solidCollider = solid->GetComponent<Collider2D>();
  auto* zoneCollider = zone->GetComponent<Collider2D>();

  struct Case {
    const char* name;
    glm::vec2 point;
    // One bit per layer: 1 << 3 selects layer 3, the zone's.
    int mask;
    std::vector<Collider2D*> expected;
  } cases[] = {
      {"every layer", {0.2f, 0.f}, Physics2D::kAllLayers, {solidCollider, zoneCollider}},
      {"layer 0 only", {0.2f, 0.f}, 1 << 0, {solidCollider}},
      {"trigger's layer only", {0.2f, 0.f}, 1 << 3, {zoneCollider}},
      {"no layer of theirs", {0.2f, 0.f}, 1 << 5, {}},
      {"outside the solid, inside the trigger", {1.3f, 0.f}, Physics2D::kAllLayers, {zoneCollider}},
      {"outside both", {3.f, 0.f}, Physics2D::kAllLayers, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Collider2D*> found = Physics2D::OverlapPointAll(c.point, c.mask);
    // Both lists are sorted by pointer because the order of the hits is not under test.
    std::sort(found.begin(), found.end());
    std::vector<Collider2D*> expected = c.expected;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    // With overlapping colliders the single-result form may return either one, so just hit or miss
    // is compared.
    EXPECT_EQ(Physics2D::OverlapPoint(c.point, c.mask) != nullptr, !expected.empty());
  }
}

TEST_F(PhysicsQueryTest, QueriesSeeObjectsMovedByCodeBeforeTheNextStep) {
  GameObject* box = StaticBox("Box", {0.f, 0.f}, {1.f, 1.f});
  box->transform()->SetPosition({5.f, 0.f, 0.f});
  EXPECT_EQ(Physics2D::OverlapPoint({0.f, 0.f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({5.f, 0.f}), box->GetComponent<Collider2D>());
  EXPECT_TRUE(box->GetComponent<Collider2D>()->OverlapPoint({5.2f, 0.2f}));
}

TEST_F(PhysicsQueryTest, CircleAndBoxOverlapFindShapesTheyTouch) {
  GameObject* ball = Object("Ball", {3.f, 0.f});
  ball->AddComponent<CircleCollider2D>()->set_radius(0.5f);
  // The ball's left edge is at 2.5. A circle of radius 0.6 reaches 2.6 from x = 2 but just 1.6
  // from x = 1.
  EXPECT_EQ(Physics2D::OverlapCircle({2.f, 0.f}, 0.6f), ball->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapCircle({1.f, 0.f}, 0.6f), nullptr);
  // The size is the full extent and the angle is in degrees: lying flat the box reaches 2 + 0.7 =
  // 2.7, turned by 90 it reaches 2.1, short of 2.5.
  EXPECT_EQ(Physics2D::OverlapBox({2.f, 0.f}, {1.4f, 0.2f}, 0.f), ball->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapBox({2.f, 0.f}, {1.4f, 0.2f}, 90.f),
            nullptr);  // turned upright it falls short
}

TEST_F(PhysicsQueryTest, RaycastReportsTheNearestHitOnTheMask) {
  StaticBox("Ground", {0.f, -0.5f}, {10.f, 1.f});
  GameObject* shelf = StaticBox("Shelf", {0.f, 2.f}, {2.f, 0.2f});
  shelf->set_layer(4);

  // The direction has length 2 on purpose: the distance must still come out in world units, 5 -
  // 2.1 = 2.9, where 2.1 is the shelf's top.
  RaycastHit2D hit = Physics2D::Raycast({0.f, 5.f}, {0.f, -2.f}, 10.f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject(), shelf);
  EXPECT_NEAR(hit.point.y, 2.1f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
  EXPECT_NEAR(hit.distance, 2.9f, 1e-4f);

  // Clearing bit 4 hides the shelf, so the ray goes on to the ground's top at y = 0, a distance of
  // 5.
  hit = Physics2D::Raycast({0.f, 5.f}, {0.f, -1.f}, 10.f, ~(1 << 4));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
  EXPECT_NEAR(hit.distance, 5.f, 1e-4f);

  // A length of 2 ends at y = 3, above the shelf's top at 2.1.
  EXPECT_FALSE(Physics2D::Raycast({0.f, 5.f}, {0.f, -1.f}, 2.f));  // too short
  EXPECT_FALSE(Physics2D::Raycast({0.f, 5.f}, {0.f, 0.f}, 10.f));  // no direction
}

// A query from a pose gone wild finds nothing, and Box2D's tree never sees it.
TEST_F(PhysicsQueryTest, QueriesWithNumbersOutOfRangeFindNothing) {
  // This box covers the origin, so the overlap queries below would find it with sane numbers; a
  // null result there comes from the bad value.
  StaticBox("Ground", {0.f, 0.f}, {10.f, 10.f});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // 1e30 is finite, so a test for NaN and infinity alone would let it through.
  for (float bad : {nan, inf, -inf, 1e30f}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Physics2D::Raycast({bad, 0.f}, {0.f, -1.f}, 10.f));
    EXPECT_FALSE(Physics2D::Raycast({0.f, 0.f}, {bad, -1.f}, 10.f));
    EXPECT_EQ(Physics2D::OverlapPoint({0.f, bad}), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({bad, 0.f}, 1.f), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({0.f, 0.f}, {1.f, 1.f}, bad), nullptr);
  }
  // A size that is not positive asks about the point, as before; a huge one finds nothing.
  for (float huge : {inf, 1e30f}) {
    EXPECT_EQ(Physics2D::OverlapCircle({0.f, 0.f}, huge), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({0.f, 0.f}, {huge, 1.f}, 0.f), nullptr);
  }
  // The ray meets the box's top at y = 5 after 15 units, showing that the refused calls left the
  // world usable.
  EXPECT_TRUE(Physics2D::Raycast({0.f, 20.f}, {0.f, -1.f}, 30.f)) << "sane queries still hit";
}

TEST_F(PhysicsQueryTest, LayerNamesMapBothWays) {
  Physics2D::SetLayerName(8, "Player");
  EXPECT_EQ(Physics2D::NameToLayer("Player"), 8);
  EXPECT_EQ(Physics2D::LayerToName(8), "Player");
  EXPECT_EQ(Physics2D::NameToLayer("Default"), 0);
  EXPECT_EQ(Physics2D::NameToLayer("Nobody"), -1);
  // The unknown name adds nothing: its lookup gives -1, which must not end up as a shift count.
  // The result is 1 + 256 = 257.
  EXPECT_EQ(Physics2D::GetMask({"Default", "Player", "Nobody"}), (1 << 0) | (1 << 8));
  ErrorLog errors;
  // Layers run from 0 to 31, one per bit of a 32-bit mask, which makes 32 the first number out of
  // range.
  Physics2D::SetLayerName(32, "TooHigh");
  EXPECT_FALSE(errors.lines.empty());
}

}  // namespace
}  // namespace physics_test
