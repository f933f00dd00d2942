/*
 * Drives a plank-drawing area with a simulated pointer and checks how many copies of a template
 * are laid, where, and at what angle. The fixture builds the area, the inactive template and an
 * empty root; presses and moves then add children under that root, which the tests count and read
 * back by index. Two listeners count the events alongside, so the children, the events and the
 * component's own count can be compared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "game/puzzles/DrawPlanks.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace {

using engine::GameObject;
using puzzletest::ScreenOf;

class DrawPlanksTest : public ::testing::Test {
 protected:
  DrawPlanksTest() {
    GameObject* area = GameObject::Create("DrawArea");
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    // Centred on the origin, the area spans x -3 to 3 and y -1 to 1; the pointer positions in the
    // tests are chosen against these edges.
    box->set_size({6.f, 2.f});
    box->set_isTrigger(true);
    GameObject* plank = GameObject::Create("Plank");
    plank->SetActive(false);
    root = GameObject::Create("Planks");
    draw = area->AddComponent<DrawPlanks>();
    draw->plank = plank;
    draw->plankRoot = root->transform();
    draw->spacing = 0.4f;
    draw->m_PlankEvent.AddListener([this] { ++laid; });
    draw->m_FirstPlankEvent.AddListener([this] { ++first; });
    world.Frames(1);
  }
  GameObject* Plank(int i) const { return root->transform()->GetChild(i)->gameObject(); }
  int Count() const { return static_cast<int>(root->transform()->childCount()); }

  puzzletest::PuzzleWorld world;
  DrawPlanks* draw = nullptr;
  GameObject* root = nullptr;
  int laid = 0;
  int first = 0;
};

// One stroke: each step moves the pointer and names how many planks lie by then.
TEST_F(DrawPlanksTest, AStrokeLaysPlanksAtTheSpacingTurnedAlongIt) {
  world.Press(ScreenOf({-2.f, 0.f}));
  ASSERT_EQ(Count(), 1) << "a plank where the finger goes down";
  struct Step {
    glm::vec2 pointer;
    int planks;
  };
  const Step steps[] = {
      {{-1.9f, 0.f}, 1},  // less than the spacing: nothing yet
      {{0.f, 0.f}, 6},    // a fast move is filled at the spacing: -1.6 .. 0
      {{0.f, 0.9f}, 8},   // upwards: two more, turned a quarter
      {{5.f, 0.9f}, 8},   // outside the area: nothing
      {{2.f, 0.5f}, 9},   // back inside: the stroke starts again there
  };
  for (const Step& s : steps) {
    world.MoveTo(ScreenOf(s.pointer));
    EXPECT_EQ(Count(), s.planks) << "pointer " << s.pointer.x << ", " << s.pointer.y;
  }
  // Planks are indexed in the order laid: the press gave plank 0 at x -2, so plank 3 lies at -2 +
  // 3 * 0.4 = -0.8. Plank 7 is the second step up from y 0, and the last 0.1 of that move is too
  // short for another.
  EXPECT_NEAR(Plank(3)->transform()->position().x, -0.8f, 1e-3f);
  EXPECT_NEAR(Plank(7)->transform()->position().y, 0.8f, 1e-3f);
  EXPECT_NEAR(Plank(7)->transform()->eulerAngles().z, 90.f, 0.01f);
  EXPECT_TRUE(Plank(8)->activeSelf()) << "copies are made active";
  world.Release(ScreenOf({2.f, 0.5f}));
  // This point is inside the area, so only the release can keep a plank from being laid here.
  world.MoveTo(ScreenOf({-2.f, -0.5f}));
  EXPECT_EQ(Count(), 9) << "the stroke ends with the release";
  EXPECT_EQ(laid, 9);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(draw->plankCount, 9);
}

// A slanting stroke with clampY lays its planks within the band, level where it is flat.
TEST_F(DrawPlanksTest, WithClampYAStrokeIsKeptWithinTheBand) {
  draw->clampY = true;
  draw->minY = -0.2f;
  draw->maxY = -0.1f;
  world.Press(ScreenOf({-2.f, 0.8f}));
  world.MoveTo(ScreenOf({0.f, -0.9f}));
  // Asserted so that the loop cannot pass by having no planks to look at. The stroke covers 2
  // units in x, room for about five steps of 0.4 after the press.
  ASSERT_GE(Count(), 5);
  for (int i = 0; i < Count(); ++i) {
    const float y = Plank(i)->transform()->position().y;
    EXPECT_GE(y, -0.2f - 1e-3f) << "plank " << i;
    EXPECT_LE(y, -0.1f + 1e-3f) << "plank " << i;
  }
  EXPECT_NEAR(Plank(0)->transform()->position().y, -0.1f, 1e-3f) << "pressed above the band";
  world.Release(ScreenOf({0.f, -0.9f}));
}

TEST_F(DrawPlanksTest, TheInkRunsOutAtMaxPlanksForTheLevelsLife) {
  // The first stroke is 1.6 long, enough to use up all four planks, so the second one must add
  // nothing, and neither may a direct call to LayPlank.
  draw->maxPlanks = 4;
  world.Press(ScreenOf({-2.8f, 0.f}));
  world.MoveTo(ScreenOf({-1.2f, 0.f}));
  world.Release(ScreenOf({-1.2f, 0.f}));
  world.Press(ScreenOf({1.f, 0.f}));
  world.MoveTo(ScreenOf({2.8f, 0.f}));
  world.Release(ScreenOf({2.8f, 0.f}));
  EXPECT_EQ(Count(), 4);
  EXPECT_EQ(laid, 4);
  EXPECT_FALSE(draw->LayPlank({0.f, 0.f}, 0.f));
}

}  // namespace
