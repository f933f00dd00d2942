/*
 * Samples the easing curves at both ends, at points worked out by hand, and along the full length
 * of the two Back curves. The ends are compared without tolerance because tweens rely on landing
 * exactly on their end value, while inner points allow for rounding.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Easing.h"

using namespace engine;

namespace {

// Kept by hand: a curve added to Ease is tested at its ends only once it is listed here.
constexpr Ease kAllEases[] = {
    Ease::Linear,      Ease::InQuad,     Ease::OutQuad,      Ease::InOutQuad, Ease::InCubic,
    Ease::OutCubic,    Ease::InOutCubic, Ease::InQuart,      Ease::OutQuart,  Ease::InOutQuart,
    Ease::InQuint,     Ease::OutQuint,   Ease::InOutQuint,   Ease::InSine,    Ease::OutSine,
    Ease::InOutSine,   Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  for (Ease e : kAllEases) {
    // The usual exponential formula, 2^(10(u - 1)), gives about 0.001 at u = 0, so such a curve
    // needs its start treated apart to pass this exact check.
    EXPECT_EQ(Easing::Evaluate(e, 0.f), 0.f) << static_cast<int>(e);
    EXPECT_EQ(Easing::Evaluate(e, 1.f), 1.f) << static_cast<int>(e);
    EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.f) << "past the end stays at the end";
  }
}

TEST(EasingTest, QuadAndSineCurvesHaveTheirMidpoints) {
  struct Case {
    Ease ease;
    float u, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.2f, 0.36f},     {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.u), c.expected, 1e-5f)
        << static_cast<int>(c.ease) << " at " << c.u;
  }
}

TEST(EasingTest, BackCurvesOvershootByAboutTenPercent) {
  float maxOut = 0.f, minIn = 0.f;
  for (int i = 0; i <= 1000; ++i) {
    float u = static_cast<float>(i) / 1000.f;
    maxOut = std::max(maxOut, Easing::Evaluate(Ease::OutBack, u));
    minIn = std::min(minIn, Easing::Evaluate(Ease::InBack, u));
  }
  EXPECT_NEAR(maxOut, 1.1f, 0.005f);
  EXPECT_NEAR(minIn, -0.1f, 0.005f);
}

}  // namespace
