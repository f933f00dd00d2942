/*
 * Runs small scenes through the engine and compares the collision and trigger callbacks that
 * arrive with the expected ones. Most tests build objects with the scene helpers, add ContactProbe
 * components before the contact begins, advance time with Frames and then read the recorded
 * strings. Those strings contain object names, so renaming an object means changing the
 * expectations as well. The layer tests look mainly at where a body ends up, because a filtered
 * pair shows itself by falling through.
 */
#include <cmath>

#include "engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

using PhysicsContactTest = PhysicsScene;

TEST_F(PhysicsContactTest, FallingBodyLandsAndRestsOnStaticBox) {
  GameObject* ground = StaticBox("Ground", {0.f, -0.5f}, {10.f, 1.f});
  GameObject* crate = BodyBox("Crate", {0.f, 3.f}, {1.f, 1.f});
  // The helper puts objects at z = 0, so a different depth is set here to reveal whether the
  // write-back from the simulation overwrites z.
  crate->transform()->SetPosition({0.f, 3.f, 4.f});
  auto* groundProbe = ground->AddComponent<ContactProbe>();
  auto* crateProbe = crate->AddComponent<ContactProbe>();
  auto* body = crate->GetComponent<Rigidbody2D>();
  EXPECT_NEAR(body->mass(), 1.f, 1e-4f);  // density 1 by default: it has a mass and falls

  // Three simulated seconds: the centre drops 2.5 m, from 3 to 0.5, and the crate must then rest
  // long enough to collect more than 10 stays.
  Frames(90);

  glm::vec2 p = Position(crate);
  EXPECT_NEAR(p.x, 0.f, 1e-3f);
  // Resting shapes keep Box2D's skin gap of about 0.01-0.02 m.
  EXPECT_NEAR(p.y, 0.5f, 0.03f);
  EXPECT_NEAR(crate->transform()->position().z, 4.f, 1e-6f);  // z is ours
  EXPECT_LT(glm::length(body->velocity()), 0.05f);
  // Changes() leaves out stays, so a single entry also proves that no bounce broke the contact and
  // made it again.
  EXPECT_EQ(crateProbe->Changes(), std::vector<std::string>{"Enter:Ground"});
  EXPECT_EQ(groundProbe->Changes(), std::vector<std::string>{"Enter:Crate"});
  EXPECT_GT(crateProbe->Count("Stay:Ground"), 10);

  Frames(60);
  EXPECT_TRUE(body->IsSleeping());
  // Compared with the height measured two seconds earlier rather than with 0.5, so that slow
  // sinking or drifting would show.
  EXPECT_NEAR(Position(crate).y, p.y, 1e-3f);
}

TEST_F(PhysicsContactTest, NormalPointsFromTheOtherColliderTowardsTheReceiver) {
  struct Case {
    const char* name;
    glm::vec2 start, velocity;
    float gravityScale;
    // Unit normal that the mover should receive; the block must receive its negation.
    glm::vec2 expectedForMover;
  } cases[] = {
      {"landing on top", {0.f, 2.f}, {0.f, 0.f}, 1.f, {0.f, 1.f}},
      {"head bump from below", {0.f, -2.f}, {0.f, 6.f}, 0.f, {0.f, -1.f}},
      {"side hit moving right", {-2.f, 0.f}, {6.f, 0.f}, 0.f, {-1.f, 0.f}},
      {"side hit moving left", {2.f, 0.f}, {-6.f, 0.f}, 0.f, {1.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* block = StaticBox(std::string("Block"), {0.f, 0.f}, {1.f, 1.f});
    GameObject* mover = BodyBox("Mover", c.start, {0.5f, 0.5f});
    auto* body = mover->GetComponent<Rigidbody2D>();
    // Gravity is switched off for the sideways and upward cases so that the mover travels straight
    // and hits just the intended face.
    body->set_gravityScale(c.gravityScale);
    body->set_velocity(c.velocity);
    auto* moverProbe = mover->AddComponent<ContactProbe>();
    auto* blockProbe = block->AddComponent<ContactProbe>();
    // One second is ample: at 6 m/s the gap of 1.25 m (2 minus the half sizes 0.5 and 0.25) closes
    // in about 0.21 s.
    Frames(30);
    // An assertion rather than an expectation, because element 0 is read below; it also rejects a
    // second enter after a rebound.
    ASSERT_EQ(moverProbe->enterNormals.size(), 1u);
    ASSERT_EQ(blockProbe->enterNormals.size(), 1u);
    EXPECT_NEAR(moverProbe->enterNormals[0].x, c.expectedForMover.x, 1e-4f);
    EXPECT_NEAR(moverProbe->enterNormals[0].y, c.expectedForMover.y, 1e-4f);
    EXPECT_NEAR(blockProbe->enterNormals[0].x, -c.expectedForMover.x, 1e-4f);
    EXPECT_NEAR(blockProbe->enterNormals[0].y, -c.expectedForMover.y, 1e-4f);
    // The engine lives for the whole test, so this row's objects must go before the next row puts
    // a block in the same place.
    engine.scenes().DestroyImmediate(block);
    engine.scenes().DestroyImmediate(mover);
  }
}

TEST_F(PhysicsContactTest, TriggerReportsEnterAndExitOnceEachToEnabledComponents) {
  GameObject* zone = StaticBox("Zone", {0.f, 0.f}, {1.f, 1.f});
  zone->GetComponent<BoxCollider2D>()->set_isTrigger(true);
  GameObject* ball = BodyBox("Ball", {-3.f, 0.f}, {0.5f, 0.5f});
  auto* body = ball->GetComponent<Rigidbody2D>();
  body->set_gravityScale(0.f);
  body->set_velocity({4.f, 0.f});
  auto* zoneProbe = zone->AddComponent<ContactProbe>();
  auto* ballProbe = ball->AddComponent<ContactProbe>();
  // This second probe sits on the same object as zoneProbe, which shows that the enabled flag is
  // honoured per component and not per object.
  auto* switchedOff = zone->AddComponent<ContactProbe>();
  switchedOff->set_enabled(false);

  Frames(45);  // 1.5 s: 6 m, through the zone and out

  // Unhindered the ball gets to about -3 + 4 * 1.5 = 3, while a solid box would stop it near
  // -0.75.
  EXPECT_GT(Position(ball).x, 2.f);  // a trigger pushes nothing
  EXPECT_EQ(zoneProbe->Changes(),
            (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball"}));
  EXPECT_EQ(ballProbe->Changes(),
            (std::vector<std::string>{"TriggerEnter:Zone", "TriggerExit:Zone"}));
  EXPECT_GT(zoneProbe->Count("TriggerStay:Ball"), 0);
  EXPECT_TRUE(switchedOff->events.empty());
}

TEST_F(PhysicsContactTest, SleepingBodyTeleportedIntoTriggerIsWokenAndEnters) {
  StaticBox("Ground", {0.f, -0.5f}, {20.f, 1.f});
  GameObject* zone = StaticBox("Zone", {6.f, 0.5f}, {1.f, 1.f});
  zone->GetComponent<BoxCollider2D>()->set_isTrigger(true);
  auto* zoneProbe = zone->AddComponent<ContactProbe>();
  GameObject* crate = BodyBox("Crate", {0.f, 0.5f}, {0.8f, 0.8f});
  Frames(90);
  // Precondition of the test: with a crate that is still awake, the waking would not be exercised.
  ASSERT_TRUE(crate->GetComponent<Rigidbody2D>()->IsSleeping());

  // The zone covers x 5.5 to 6.5 and the crate, 0.8 wide, lands inside it. Box2D skips contacts in
  // which no awake, non-static body takes part, so against this static zone a crate left asleep
  // would not enter.
  crate->transform()->SetPosition({6.f, 0.45f, 0.f});
  Frames(1);

  EXPECT_EQ(zoneProbe->Changes(), std::vector<std::string>{"TriggerEnter:Crate"});
  EXPECT_NEAR(Position(crate).x, 6.f, 1e-3f);
}

TEST_F(PhysicsContactTest, RebuildingATouchingColliderNeitherExitsNorEnters) {
  GameObject* zone = StaticBox("Zone", {0.f, 0.f}, {2.f, 2.f});
  zone->GetComponent<BoxCollider2D>()->set_isTrigger(true);
  auto* zoneProbe = zone->AddComponent<ContactProbe>();
  // The ball overlaps the zone from the start and has no gravity, so it stays inside at every
  // scale used below.
  GameObject* ball = BodyBox("Ball", {0.f, 0.f}, {0.5f, 0.5f});
  ball->GetComponent<Rigidbody2D>()->set_gravityScale(0.f);
  for (int i = 0; i < 20; ++i) {
    // The scale cycles through 1, 1.1, 1.2 and 1.3, so it differs from the previous frame's value
    // on every pass after the first.
    float pulse =
        1.f + 0.1f * static_cast<float>(i % 4);  // a scale tween rebuilds the shape every step
    zone->transform()->SetLocalScale({pulse, pulse, 1.f});
    Frames(1);
  }
  EXPECT_EQ(zoneProbe->Changes(), std::vector<std::string>{"TriggerEnter:Ball"});
  // Twenty frames must give more than 20 stays, so stays have to arrive more often than once per
  // frame.
  EXPECT_GT(zoneProbe->Count("TriggerStay:Ball"), 20);
}

TEST_F(PhysicsContactTest, DeactivatingAnObjectEndsItsContacts) {
  GameObject* ground = StaticBox("Ground", {0.f, -0.5f}, {10.f, 1.f});
  GameObject* crate = BodyBox("Crate", {0.f, 0.6f}, {1.f, 1.f});
  auto* groundProbe = ground->AddComponent<ContactProbe>();
  Frames(30);
  ASSERT_EQ(groundProbe->Changes(), std::vector<std::string>{"Enter:Crate"});
  ASSERT_EQ(world.touchingPairs(), 1u);

  crate->SetActive(false);
  Frames(1);
  // The first frame after deactivation may deliver the exit, so the log is emptied after it; from
  // here on the probe must hear nothing at all.
  groundProbe->events.clear();
  Frames(10);

  EXPECT_EQ(world.touchingPairs(), 0u);
  EXPECT_TRUE(groundProbe->events.empty());

  crate->SetActive(true);
  Frames(10);
  // Reactivation counts as a new contact: a fresh enter is expected although the crate comes back
  // where it was.
  EXPECT_EQ(groundProbe->Changes(), std::vector<std::string>{"Enter:Crate"});
}

TEST_F(PhysicsContactTest, DeactivationExitIsDeliveredOnceToTheOtherSide) {
  GameObject* ground = StaticBox("Ground", {0.f, -0.5f}, {10.f, 1.f});
  GameObject* crate = BodyBox("Crate", {0.f, 0.6f}, {1.f, 1.f});
  auto* groundProbe = ground->AddComponent<ContactProbe>();
  auto* crateProbe = crate->AddComponent<ContactProbe>();
  Frames(30);
  crate->SetActive(false);
  Frames(5);
  // Five frames pass after the deactivation, so an exit repeated on a later step would appear here
  // as an extra entry.
  EXPECT_EQ(groundProbe->Changes(), (std::vector<std::string>{"Enter:Crate", "Exit:Crate"}));
  // The switched-off side hears nothing.
  EXPECT_EQ(crateProbe->Changes(), std::vector<std::string>{"Enter:Ground"});
}

TEST_F(PhysicsContactTest, IgnoredLayerPairsPassThrough) {
  struct Case {
    const char* name;
    bool ignore;
    bool fallsThrough;
  } cases[] = {{"colliding layers", false, false}, {"ignored layers", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.IgnoreLayerCollision(8, 9, c.ignore);
    // Written as (8, 9) and read back as (9, 8), so the setting has to be symmetric.
    EXPECT_EQ(world.layers().GetIgnoreLayerCollision(9, 8), c.ignore);
    GameObject* ground = StaticBox("Ground", {0.f, -0.5f}, {10.f, 1.f});
    ground->set_layer(9);
    // Built by hand instead of with BodyBox so that the layer is in place before the collider and
    // the body exist; the next test sets it afterwards.
    GameObject* crate = Object("Crate", {0.f, 1.f});
    crate->set_layer(8);
    crate->AddComponent<BoxCollider2D>();
    crate->AddComponent<Rigidbody2D>();
    Frames(30);
    // A crate held by the ground rests near y = 0.5, so being below -1 after one second can only
    // mean that it passed through.
    EXPECT_EQ(Position(crate).y < -1.f, c.fallsThrough) << Position(crate).y;
    engine.scenes().DestroyImmediate(ground);
    engine.scenes().DestroyImmediate(crate);
  }
}

TEST_F(PhysicsContactTest, IgnoringALayerPairWhileTouchingDropsTheBody) {
  GameObject* ground = StaticBox("Ground", {0.f, -0.5f}, {10.f, 1.f});
  ground->set_layer(9);
  GameObject* crate = BodyBox("Crate", {0.f, 0.6f}, {1.f, 1.f});
  crate->set_layer(8);
  auto* groundProbe = ground->AddComponent<ContactProbe>();
  Frames(60);
  ASSERT_GT(Position(crate).y, 0.4f);

  world.IgnoreLayerCollision(8, 9, true);
  // After two seconds at rest the crate may be asleep, and a sleeping body would hang in place
  // even with its support filtered away.
  crate->GetComponent<Rigidbody2D>()->WakeUp();
  Frames(30);

  EXPECT_LT(Position(crate).y, -1.f);
  EXPECT_EQ(groundProbe->Changes(), (std::vector<std::string>{"Enter:Crate", "Exit:Crate"}));
}

TEST_F(PhysicsContactTest, CollidersOnLayersWithoutCategoryAreRefused) {
  ErrorLog errors;
  GameObject* parent = Object("Level", {0.f, 0.f});
  // The child sits under a parent so that the error has to name the full path, "Level/High", and
  // not just the object.
  GameObject* g = Object("High", {0.f, 0.f}, parent->transform());
  g->set_layer(20);
  g->AddComponent<BoxCollider2D>();
  EXPECT_TRUE(errors.Contains("Level/High"))
      << (errors.lines.empty() ? "" : errors.lines[0].second);
  // Mask -1 has every layer bit set, so a null result means that no shape was made, not that the
  // mask hid it.
  EXPECT_EQ(world.OverlapPoint({0.f, 0.f}, -1), nullptr);
}

}  // namespace
}  // namespace physics_test
