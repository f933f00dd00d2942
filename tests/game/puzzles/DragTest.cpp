#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/puzzles/DragClock.h"
#include "game/puzzles/DragObject.h"
#include "game/puzzles/DragObjectAdvance.h"
#include "game/puzzles/DragObjectY.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace {

using engine::GameObject;
using puzzletest::kPixelsPerUnit;
using puzzletest::ScreenOf;

class DragTest : public ::testing::Test {
 protected:
  template <typename T>
  T* MakeDraggable(glm::vec2 at) {
    GameObject* g = GameObject::Create("Draggable");
    g->transform()->SetPosition({at.x, at.y, 0.f});
    g->AddComponent<engine::BoxCollider2D>()->set_size({1.f, 1.f});
    T* drag = g->AddComponent<T>();
    world.Frames(1);  // Start takes the main camera
    return drag;
  }
  glm::vec3 PositionOf(engine::Component* c) const { return c->transform()->position(); }

  puzzletest::PuzzleWorld world;
};

// The press point is 0.2 right of and 0.1 above the object's centre; each step moves
// the pointer to a new x (world units) and names where the object must be.
TEST_F(DragTest, HorizontalDragKeepsTheOffsetAndStopsAtTheLimits) {
  auto* drag = MakeDraggable<DragObject>({0.f, 1.f});
  drag->edgeLeftX = -2.f;
  drag->edgeRightX = 3.f;
  const glm::vec2 grip{0.2f, 0.1f};
  world.Press(ScreenOf(glm::vec2(0.f, 1.f) + grip));
  EXPECT_NEAR(drag->offset.x, -grip.x * kPixelsPerUnit, 0.01f);
  EXPECT_NEAR(drag->offset.y, -grip.y * kPixelsPerUnit, 0.01f);
  EXPECT_NEAR(drag->offset.z, 10.f, 1e-4f) << "the object's depth in front of the camera";
  EXPECT_NEAR(PositionOf(drag).x, 0.f, 1e-3f) << "no jump to the pointer at the press";

  struct Step {
    float pointerX;
    float pointerY;
    float objectX;
  };
  const Step steps[] = {
      {1.2f, 1.1f, 1.0f},    // follows, offset kept
      {2.7f, -3.f, 2.5f},    // vertical pointer motion is ignored
      {4.0f, 1.1f, 3.0f},    // past the right limit
      {6.0f, 1.1f, 3.0f},    // still there while the pointer goes on
      {2.2f, 1.1f, 2.0f},    // back at once
      {-5.0f, 1.1f, -2.0f},  // left limit
      {-1.3f, 0.f, -1.5f},
  };
  for (const Step& s : steps) {
    world.MoveTo(ScreenOf(glm::vec2(s.pointerX, s.pointerY)));
    EXPECT_NEAR(PositionOf(drag).x, s.objectX, 1e-3f) << "pointer x " << s.pointerX;
    EXPECT_FLOAT_EQ(PositionOf(drag).y, 1.f);
  }
  world.Release(ScreenOf({-1.3f, 0.f}));
  world.MoveTo(ScreenOf({2.f, 0.f}));
  EXPECT_NEAR(PositionOf(drag).x, -1.5f, 1e-3f) << "the routine ends with the release";
}

TEST_F(DragTest, VerticalDragFollowsYOnlyWithinItsLimits) {
  auto* drag = MakeDraggable<DragObjectY>({2.f, 0.f});
  drag->edgeBottomY = -1.f;
  drag->edgeTopY = 2.f;
  world.Press(ScreenOf({2.3f, -0.2f}));
  struct Step {
    glm::vec2 pointer;
    float objectY;
  };
  for (const Step& s : {Step{{0.f, 0.8f}, 1.f}, Step{{2.3f, 5.f}, 2.f}, Step{{2.3f, -4.f}, -1.f},
                        Step{{9.f, 0.3f}, 0.5f}}) {
    world.MoveTo(ScreenOf(s.pointer));
    EXPECT_NEAR(PositionOf(drag).y, s.objectY, 1e-3f) << "pointer y " << s.pointer.y;
    EXPECT_FLOAT_EQ(PositionOf(drag).x, 2.f);
  }
}

TEST_F(DragTest, FreeDragFollowsBothAxesUntilClosed) {
  auto* drag = MakeDraggable<DragObjectAdvance>({0.f, 0.f});
  drag->transform()->SetPosition({0.f, 0.f, 2.f});
  world.Press(ScreenOf({0.1f, 0.1f}));
  world.MoveTo(ScreenOf({4.1f, -2.9f}));
  EXPECT_NEAR(PositionOf(drag).x, 4.f, 1e-3f);
  EXPECT_NEAR(PositionOf(drag).y, -3.f, 1e-3f);
  EXPECT_NEAR(PositionOf(drag).z, 2.f, 1e-3f) << "keeps its depth from the camera";
  drag->Close();
  world.MoveTo(ScreenOf({-4.f, 2.f}));
  EXPECT_NEAR(PositionOf(drag).x, 4.f, 1e-3f) << "closed: stays put while dragged";
  world.Release(ScreenOf({-4.f, 2.f}));
}

TEST_F(DragTest, FreeDragWithAnAreaStaysInsideIt) {
  auto* drag = MakeDraggable<DragObjectAdvance>({0.f, 0.f});
  drag->limitToArea = true;
  drag->areaMin = {-2.f, -1.f};
  drag->areaMax = {3.f, 2.f};
  world.Press(ScreenOf({0.f, 0.f}));
  struct Step {
    glm::vec2 pointer;
    glm::vec2 object;
  };
  for (const Step& s : {Step{{1.f, 1.f}, {1.f, 1.f}}, Step{{1.f, -4.f}, {1.f, -1.f}},
                        Step{{-6.f, 5.f}, {-2.f, 2.f}}, Step{{7.f, 0.5f}, {3.f, 0.5f}}}) {
    world.MoveTo(ScreenOf(s.pointer));
    EXPECT_NEAR(PositionOf(drag).x, s.object.x, 1e-3f)
        << "pointer " << s.pointer.x << ", " << s.pointer.y;
    EXPECT_NEAR(PositionOf(drag).y, s.object.y, 1e-3f)
        << "pointer " << s.pointer.x << ", " << s.pointer.y;
  }
  world.Release(ScreenOf({7.f, 0.5f}));
}

TEST_F(DragTest, DisabledFreeDragIgnoresThePress) {
  auto* drag = MakeDraggable<DragObjectAdvance>({0.f, 0.f});
  drag->set_enabled(false);
  drag->BeginDrag(ScreenOf({0.f, 0.f}));
  world.Press(ScreenOf({0.f, 0.f}));
  world.MoveTo(ScreenOf({3.f, 3.f}));
  EXPECT_EQ(PositionOf(drag), glm::vec3(0.f));
}

// A dynamic body held by the finger for a second stays under it (no speed builds up
// under gravity) and falls from rest once let go.
TEST_F(DragTest, FreeDragHoldsADynamicBodyStill) {
  auto* drag = MakeDraggable<DragObjectAdvance>({0.f, 0.f});
  auto* body = drag->gameObject()->AddComponent<engine::Rigidbody2D>();
  body->set_gravityScale(12.f);
  world.Frames(1);
  world.Press(ScreenOf({0.f, 0.f}));
  world.MoveTo(ScreenOf({1.f, 3.f}));
  world.Frames(30);
  EXPECT_NEAR(PositionOf(drag).x, 1.f, 0.1f);
  EXPECT_NEAR(PositionOf(drag).y, 3.f, 0.2f)
      << "held under the pointer (one frame's gravity at most)";
  EXPECT_GT(body->velocity().y, -5.f) << "no fall speed built up while held";
  world.Release(ScreenOf({1.f, 3.f}));
  world.Frames(3);
  EXPECT_LT(PositionOf(drag).y, 3.f) << "falls once let go";
  EXPECT_GT(PositionOf(drag).y, 0.f) << "from rest, not at the speed a second of gravity gives";
}

// The clock at the origin; the pointer circles it at radius 2 (world units).
class DragClockTest : public ::testing::Test {
 protected:
  DragClockTest() {
    GameObject* face = GameObject::Create("Clock");
    minute = GameObject::Create("Minute", face->transform());
    hour = GameObject::Create("Hour", face->transform());
    clock = face->AddComponent<DragClock>();
    clock->minuteObject = minute;
    clock->hourObject = hour;
    clock->needRounds = 2.f;
    clock->m_voidEvent.AddListener([this] { ++solved; });
    clock->m_TriggerHourEvent.AddListener([this] { hoursAt.push_back(clock->lastMinAng); });
    world.Frames(1);
  }
  static glm::vec2 At(float degrees) {
    const float r = degrees / DragClock::kRadToDeg;
    return ScreenOf({2.f * std::cos(r), 2.f * std::sin(r)});
  }
  // Turns the pointer from `from` to `to` degrees in steps of `step` (negative:
  // clockwise), one drag event per step.
  void Circle(float from, float to, float step) {
    for (float a = from; step < 0 ? a >= to : a <= to; a += step) clock->DragTo(At(a));
  }
  static float HandZ(GameObject* hand) {
    glm::vec3 up = hand->transform()->up();
    return std::atan2(-up.x, up.y) * DragClock::kRadToDeg;
  }

  puzzletest::PuzzleWorld world;
  GameObject* minute = nullptr;
  GameObject* hour = nullptr;
  DragClock* clock = nullptr;
  int solved = 0;
  std::vector<float> hoursAt;
};

TEST_F(DragClockTest, ClockwiseTurnsMoveTheHandsAndFireAfterWholeTurns) {
  clock->Press(At(90.f));
  EXPECT_NEAR(clock->baseAngle, 90.f, 1e-3f);
  // Pointer angles relative to the press: 0 at the press, falling clockwise, in
  // small steps that cross the atan2 seam once per turn.
  Circle(89.f, 90.f - 3 * 360.f - 10.f, -5.f);
  EXPECT_LT(clock->lastMinAng, -1080.f + 360.f);
  EXPECT_EQ(solved, 1) << "m_voidEvent fires once (triggerEventCount 1)";
  ASSERT_GE(hoursAt.size(), 2u);
  EXPECT_LT(hoursAt[0], -360.f);
  EXPECT_GE(hoursAt[0], -365.f) << "the first hour at the first full turn";
  EXPECT_LT(hoursAt[1], -720.f);
  EXPECT_GE(hoursAt[1], -725.f);
  EXPECT_EQ(clock->curHour, static_cast<int>(hoursAt.size()));
}

TEST_F(DragClockTest, HandsStandAtTheAccumulatedTurn) {
  clock->Press(At(0.f));
  clock->DragTo(At(-10.f));  // first event after a press only records the angle
  EXPECT_FLOAT_EQ(clock->lastMinAng, 0.f);
  clock->DragTo(At(-40.f));
  EXPECT_NEAR(clock->lastMinAng, -30.f, 1e-3f);
  EXPECT_NEAR(HandZ(minute), -30.f, 1e-2f);
  EXPECT_NEAR(HandZ(hour), -30.f / 12.f - 205.f + 360.f, 1e-2f);
  clock->lastMinAng = -330.f;
  clock->DragTo(At(-70.f));
  EXPECT_NEAR(clock->lastMinAng, -360.f, 1e-3f);
  EXPECT_NEAR(HandZ(minute), 0.f, 1e-2f);
  EXPECT_NEAR(HandZ(hour), -235.f + 360.f, 1e-2f) << "one full turn of the minute hand";
  EXPECT_TRUE(hoursAt.empty()) << "-360 itself is not past the turn";
}

TEST_F(DragClockTest, CounterClockwiseDoesNotMoveTheHands) {
  clock->Press(At(0.f));
  clock->DragTo(At(10.f));
  Circle(20.f, 170.f, 10.f);
  EXPECT_FLOAT_EQ(clock->lastMinAng, 0.f);
  EXPECT_NEAR(clock->lastAng, 170.f, 1e-3f);
  EXPECT_EQ(solved, 0);
}

TEST_F(DragClockTest, TheSeamNeitherLosesNorAddsATurn) {
  struct Case {
    float step;      // degrees per drag event; negative clockwise
    float turns;     // circled after the press
    float expected;  // lastMinAng afterwards
  };
  // The first event after the press only records the angle, so one step is not counted.
  const Case cases[] = {
      {-5.f, 2.f, -715.f}, {-12.f, 2.f, -708.f}, {10.f, 3.f, 0.f}, {15.f, 1.f, 0.f}};
  for (const Case& c : cases) {
    clock->lastMinAng = 0.f;
    clock->lastAng = 0.f;  // a fresh clock
    clock->Press(At(0.f));
    Circle(c.step, c.step * (std::round(c.turns * 360.f / std::fabs(c.step))), c.step);
    EXPECT_NEAR(clock->lastMinAng, c.expected, 1e-2f) << "step " << c.step << ", turns " << c.turns;
  }
}

// A step landing exactly on the press direction (angle 0, as whole-pixel pointers do
// at some screen sizes) counts like any other, and each press starts a gesture whose
// first step only records the angle: nothing is counted against the last gesture's.
TEST_F(DragClockTest, EveryStepCountsAndEachPressStartsAfresh) {
  clock->Press(At(0.f));
  clock->DragTo(At(-12.f));
  for (float a = -24.f; a > -360.f; a -= 12.f) clock->DragTo(At(a));
  clock->DragTo(At(0.f));  // exactly where the press was
  clock->DragTo(At(-12.f));
  EXPECT_NEAR(clock->lastMinAng, -360.f, 1e-2f);
  clock->Press(At(150.f));
  clock->DragTo(At(100.f));
  EXPECT_NEAR(clock->lastMinAng, -360.f, 1e-2f);
  clock->DragTo(At(90.f));
  EXPECT_NEAR(clock->lastMinAng, -370.f, 1e-2f);
}

TEST_F(DragClockTest, PointerEventsDriveTheClock) {
  world.Frames(1);
  clock->triggerEventCount = 2;
  clock->needRounds = 0.f;
  engine::PointerEventData e;
  e.position = At(0.f);
  clock->OnPointerDown(e);
  for (float a : {-5.f, -20.f, -40.f}) {
    e.position = At(a);
    clock->OnDrag(e);
  }
  EXPECT_NEAR(clock->lastMinAng, -35.f, 1e-3f);
  EXPECT_EQ(solved, 2) << "below -0 turns, twice with triggerEventCount 2";
}

}  // namespace
