/*
 * Checks what each kind of tween writes: plain values, jumps, shakes and rotations. The value
 * cases share one test body: a case's start function launches the tween and hands back a reader,
 * and the body steps frames and compares. The other tests stop at frames where a hop, a shake
 * segment or a turn has a value that can be worked out by hand. Shakes played through the engine
 * draw from the global Random, so those tests seed it first to make their runs repeatable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/object/RectTransform.h"
#include "engine/time/Random.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenTestFixture.h"

using namespace engine;
using engine::testing::AngleGap;
using engine::testing::TweenTestFixture;

namespace {

class TweenKindsTest : public TweenTestFixture {};

// Every value tween writes its own property, eases out-quad by default and lands
// exactly on its end value.
struct ValueCase {
  // Becomes part of the generated test name, so it may hold only letters, digits and underscores
  // and must be unique within the table.
  const char* name;
  // Starts the tween (end value 2 on the first channel) and returns a reader of it.
  std::function<std::function<float()>(TweenKindsTest&, GameObject*)> start;
  // The value the tween starts from, which need not be what the reader returns before the first
  // frame.
  float from;
};

class ValueTweenKindsTest : public TweenKindsTest,
                            public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValueTweenKindsTest, EasesOutQuadAndEndsExactly) {
  const ValueCase& c = GetParam();
  std::function<float()> read = c.start(*this, object);
  Frames(15);
  // Out-quad covers 0.75 of the way at half time: DOMove goes from 10 to 10 - 8 x 0.75 = 4,
  // DOScale from 1 to 1.75.
  EXPECT_NEAR(read(), c.from + (2.f - c.from) * 0.75f, 1e-4f) << c.name;
  Frames(15);
  EXPECT_EQ(read(), 2.f) << c.name;
}

struct Tint {
  Color color{0.f, 0.f, 0.f, 1.f};
};

INSTANTIATE_TEST_SUITE_P(
    Kinds, ValueTweenKindsTest,
    ::testing::Values(ValueCase{"DOMove",
                                [](auto&, GameObject* g) {
                                  Transform* parent = GameObject::Create("Parent")->transform();
                                  parent->SetPosition({10.f, 0.f, 0.f});
                                  // Passing false keeps the local position, so the child's world x
                                  // becomes 10 and the tween has to run from there to 2 in world
                                  // space.
                                  g->transform()->SetParent(parent, false);
                                  Tweens::DOMove(g->transform(), {2.f, 0.f, 0.f}, 1.f);
                                  return [g] { return g->transform()->position().x; };
                                },
                                10.f},
                      ValueCase{"DOLocalMove",
                                [](auto&, GameObject* g) {
                                  Transform* parent = GameObject::Create("Parent")->transform();
                                  parent->SetPosition({10.f, 0.f, 0.f});
                                  // The parent's offset must not show here: the local x starts at
                                  // 0 and reads 1.5 at half time.
                                  g->transform()->SetParent(parent, false);
                                  Tweens::DOLocalMove(g->transform(), {2.f, 0.f, 0.f}, 1.f);
                                  return [g] { return g->transform()->localPosition().x; };
                                },
                                0.f},
                      ValueCase{"DOScale",
                                [](auto&, GameObject* g) {
                                  Tweens::DOScale(g->transform(), 2.f, 1.f);
                                  // Reading y shows that the single factor is applied to more than
                                  // the x axis.
                                  return [g] { return g->transform()->localScale().y; };
                                },
                                1.f},
                      ValueCase{"DOAnchorPos",
                                [](auto&, GameObject*) {
                                  GameObject* ui = GameObject::Create("Panel", nullptr, true);
                                  // The unchecked cast relies on the last argument of Create
                                  // having given this object a RectTransform.
                                  auto* rect = static_cast<RectTransform*>(ui->transform());
                                  Tweens::DOAnchorPos(rect, {2.f, 5.f}, 1.f);
                                  return [rect] { return rect->anchoredPosition().x; };
                                },
                                0.f},
                      ValueCase{"DOColor",
                                [](auto&, GameObject* g) {
                                  // Shared by getter, setter and reader, because the tween goes on
                                  // using it after this lambda has returned.
                                  auto tint = std::make_shared<Tint>();
                                  Tweens::DOColor(
                                      Ref<Object>(g), [tint] { return tint->color; },
                                      [tint](Color c) { tint->color = c; },
                                      Color(2.f, 0.f, 0.f, 1.f), 1.f);
                                  return [tint] { return tint->color.r; };
                                },
                                0.f},
                      ValueCase{"DOFloat",
                                [](auto&, GameObject*) {
                                  // Starts outside the range from 1 to 2, so a correct reading can
                                  // only come from the tween's setter.
                                  auto value = std::make_shared<float>(-1.f);
                                  // A null target is accepted here, unlike for DOMove: the tween
                                  // simply has no owner.
                                  Tweens::DOFloat(nullptr, 1.f, 2.f, 1.f,
                                                  [value](float v) { *value = v; });
                                  return [value] { return *value; };
                                },
                                1.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenKindsTest, JumpHopsPowerAboveTheStraightLine) {
  t->SetPosition({0.f, 0.f, 0.f});
  // The 36 frames hold two hops of 18, with peaks at frames 9 and 27. The straight line gives y =
  // 2 x progress and each peak adds the power of 2, so the first is 0.5 + 2 and the second 1.5 +
  // 2.
  Tweens::DOJump(t, {4.f, 2.f, 0.f}, 2.f, 2, 1.2f).SetEase(Ease::Linear);
  Frames(9);  // a quarter: the first hop's apex
  EXPECT_NEAR(t->position().x, 1.f, 1e-4f);
  EXPECT_NEAR(t->position().y, 0.5f + 2.f, 1e-4f);
  Frames(9);  // half: between the hops, on the line
  // The tolerance is wider because height changes fastest at a landing, where a small error in
  // time shows most.
  EXPECT_NEAR(t->position().y, 1.f, 1e-3f);
  Frames(9);  // second apex
  EXPECT_NEAR(t->position().y, 1.5f + 2.f, 1e-4f);
  Frames(9);
  EXPECT_EQ(t->position(), glm::vec3(4.f, 2.f, 0.f));
}

TEST_F(TweenKindsTest, JumpEasesTheWholeJump) {
  Tweens::DOJump(t, {4.f, 0.f, 0.f}, 1.f, 1, 1.f);
  Frames(15);  // out-quad: 0.75 of the way
  EXPECT_NEAR(t->position().x, 3.f, 1e-4f);
  // The hop follows eased progress p as 4 x p x (1 - p) x power, which is 0.75 at p = 0.75. A hop
  // on plain time would be at its peak of 1 here.
  EXPECT_NEAR(t->position().y, 4.f * 0.75f * 0.25f, 1e-4f);
}

struct ShakeCase {
  float duration;
  int vibrato;
  bool fadeOut;
  // Where each segment ends, as a fraction of the whole duration.
  std::vector<float> segmentEnds;
};

TEST_F(TweenKindsTest, ShakePlansItsSegments) {
  // The segment count is duration x vibrato, at least 2. With fading, segment lengths grow as 1,
  // 2, 3 and so on: three segments end at 1/6, 3/6 and 6/6, four at 1/10, 3/10, 6/10 and 1.
  // Without fading they are equal.
  const ShakeCase cases[] = {
      {0.3f, 10, true, {1.f / 6.f, 0.5f, 1.f}},
      {0.3f, 10, false, {1.f / 3.f, 2.f / 3.f, 1.f}},
      {0.1f, 10, true, {1.f / 3.f, 1.f}},  // never fewer than 2
      {1.f, 4, true, {0.1f, 0.3f, 0.6f, 1.f}},
  };
  for (const ShakeCase& c : cases) {
    // Built directly rather than through Tweens, so the plan can be read without running a frame.
    ShakeTween shake(t, c.duration, glm::vec3(1.f), c.vibrato, 90.f, false, c.fadeOut);
    // Must stop the test on a mismatch, since the loop below indexes segments by the expected
    // count.
    ASSERT_EQ(shake.segmentCount(), c.segmentEnds.size()) << c.duration << " s x " << c.vibrato;
    for (std::size_t i = 0; i < c.segmentEnds.size(); ++i)
      EXPECT_NEAR(shake.segmentEnd(i), c.segmentEnds[i], 1e-5f);
  }
}

TEST_F(TweenKindsTest, ShakeFadesReversesAndEndsExactlyAtTheStart) {
  Random::Global().Seed(7);
  const glm::vec3 start(5.f, 5.f, 1.f);
  t->SetLocalPosition(start);
  TweenHandle h = Tweens::DOShakePosition(t, 0.3f, 1.5f, 10, 0.f);
  auto shake = std::dynamic_pointer_cast<ShakeTween>(h.lock());
  ASSERT_TRUE(shake);

  // The first of three fading segments lasts 1/6 of 0.3 s, so one step of 0.05 s stops right on
  // its waypoint and no easing inside the segment matters.
  engine.Step(0.05f);  // end of segment 0
  const glm::vec3 first = shake->waypoint(0);
  EXPECT_NEAR(glm::length(first), 1.5f, 1e-4f);
  EXPECT_NEAR(glm::length(t->localPosition() - (start + first)), 0.f, 1e-3f);
  EXPECT_NEAR(glm::length(shake->waypoint(1)), 1.f, 1e-4f) << "fades to strength x 2/3";
  // Unit vectors with a dot product of -1 point in opposite directions.
  EXPECT_NEAR(glm::dot(glm::normalize(first), glm::normalize(shake->waypoint(1))), -1.f, 1e-4f)
      << "without randomness the direction reverses";
  // A shake given a single strength moves in x and y only.
  EXPECT_EQ(first.z, 0.f);

  // Nine more frames bring the time to 0.35 s, past the end at 0.3 s.
  Frames(9);
  EXPECT_EQ(t->localPosition(), start);
  // The handle reports the tween as ended even though the shared pointer above still keeps the
  // object alive.
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenKindsTest, ShakeWithSnappingMovesByWholeUnits) {
  Random::Global().Seed(3);
  TweenHandle h = Tweens::DOShakePosition(t, 0.5f, 3.f, 10, 90.f, true);
  // The shake takes fifteen frames. The first fourteen must be whole in every frame, between
  // waypoints as well as on them, and the last returns to the start.
  for (int i = 0; i < 14; ++i) {
    Frames(1);
    glm::vec3 p = t->localPosition();
    EXPECT_EQ(p, glm::round(p)) << "frame " << i;
  }
  Frames(1);
  EXPECT_EQ(t->localPosition(), glm::vec3(0.f));
}

struct RotateCase {
  const char* name;
  RotateMode mode;
  float startZ, targetZ;
  float quarterZ, halfZ, endZ;  // read back at 1/4, 1/2 and the end
};

class RotateModeTest : public TweenKindsTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateModeTest, TurnsThroughTheExpectedAngles) {
  const RotateCase& c = GetParam();
  t->SetEulerAngles({0.f, 0.f, c.startZ});
  Tweens::DORotate(t, {0.f, 0.f, c.targetZ}, 1.2f, c.mode).SetEase(Ease::Linear);
  Frames(9);
  // Compared as a gap between angles, because a turn that arrives at 0 may read back as just under
  // 360.
  EXPECT_LT(AngleGap(t->eulerAngles().z, c.quarterZ), 1e-2f)
      << c.name << " quarter: " << t->eulerAngles().z;
  Frames(9);
  EXPECT_LT(AngleGap(t->eulerAngles().z, c.halfZ), 1e-2f)
      << c.name << " half: " << t->eulerAngles().z;
  Frames(18);
  EXPECT_LT(AngleGap(t->eulerAngles().z, c.endZ), 1e-2f)
      << c.name << " end: " << t->eulerAngles().z;
}

// Fast takes the short way, 350 to 10 as +20, passing 355 and 0. FastBeyond360 takes the numbers
// literally: the same pair is -340, so a quarter is 350 - 85 = 265, and 720 means two real turns.
// WorldAxisAdd treats the target as an amount to add: a quarter of 720 puts 350 at 530, which
// reads 170, and two full turns end where they began.
INSTANTIATE_TEST_SUITE_P(
    Modes, RotateModeTest,
    ::testing::Values(
        RotateCase{"Shortest", RotateMode::Fast, 350.f, 10.f, 355.f, 0.f, 10.f},
        RotateCase{"Beyond360", RotateMode::FastBeyond360, 350.f, 10.f, 265.f, 180.f, 10.f},
        RotateCase{"BeyondTwoTurns", RotateMode::FastBeyond360, 0.f, 720.f, 180.f, 0.f, 0.f},
        RotateCase{"Additive720", RotateMode::WorldAxisAdd, 350.f, 720.f, 170.f, 350.f, 350.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenKindsTest, LocalRotateTurnsWithinTheParent) {
  Transform* parent = GameObject::Create("Parent")->transform();
  parent->SetEulerAngles({0.f, 0.f, 90.f});
  t->SetParent(parent, false);
  Tweens::DOLocalRotate(t, {0.f, 0.f, 45.f}, 0.5f);
  Frames(15);
  EXPECT_LT(AngleGap(t->localEulerAngles().z, 45.f), 1e-2f);
  // The parent's 90 degrees come on top of the local 45, so the world angle shows that only the
  // local one was tweened.
  EXPECT_LT(AngleGap(t->eulerAngles().z, 135.f), 1e-2f);
}

}  // namespace
