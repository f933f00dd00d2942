/*
 * Drops a body onto a pad that carries a TriggerCollision and lets physics deliver the contact,
 * once as a solid hit and once as an overlap. The trigger logs whatever touches it but fires only
 * for an accepted name, so the tests compare the firing count with the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/scripting/TriggerCollision.h"
#include "tests/game/character/GameWorld.h"

namespace {

using gametest::GameWorld;

// A falling 1 x 1 body named `name` dropped onto (solid) or through (trigger) a pad.
class TriggerCollisionTest : public ::testing::Test {
 protected:
  TriggerCollision* MakePad(bool isTrigger) {
    engine::GameObject* pad = world.MakeGround(-2.f, 2.f, 0.f, "Pad");
    // Decides which path is tested: a solid pad reports a collision, a sensor pad an overlap.
    pad->GetComponent<engine::BoxCollider2D>()->set_isTrigger(isTrigger);
    auto* t = pad->AddComponent<TriggerCollision>();
    t->m_voidEvent.AddListener([this] { ++fired; });
    return t;
  }
  // The body starts at height 2 and falls for 30 frames, one second of game time, which has to be
  // enough to reach the pad.
  void Drop(const std::string& name) {
    engine::GameObject* body = engine::GameObject::Create(name);
    body->transform()->SetPosition({0.f, 2.f, 0.f});
    body->AddComponent<engine::Rigidbody2D>();
    body->AddComponent<engine::BoxCollider2D>();
    world.Frames(30);
  }

  gametest::LogLines log;
  GameWorld world;
  int fired = 0;
};

TEST_F(TriggerCollisionTest, ASolidContactWithTheUnitFires) {
  MakePad(false);
  Drop("Unit");
  EXPECT_EQ(fired, 1);
  // The log prefix differs between the two paths, "collision2d" here and "collider2d" for an
  // overlap, so it proves which one ran.
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "collision2d Unit"), 1);
}

TEST_F(TriggerCollisionTest, AnOverlapWithTheUnitFires) {
  MakePad(true);
  Drop("Unit");
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "collider2d Unit"), 1);
}

TEST_F(TriggerCollisionTest, OtherNamesOnlyLog) {
  MakePad(false);
  Drop("unit");  // names are case-sensitive
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "collision2d unit"), 1);
}

TEST_F(TriggerCollisionTest, TheSecondNameCountsToo) {
  TriggerCollision* pad = MakePad(true);
  pad->targetName2 = "Box";
  Drop("Box");
  EXPECT_EQ(fired, 1);
}

}  // namespace
