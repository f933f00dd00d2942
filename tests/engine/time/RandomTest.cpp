/*
 * Pins down a seeded generator: equal seeds repeat the same draws, integer ranges leave out their
 * upper end, and float draws may touch both ends. Each test gives its generators fixed seeds, so
 * the tolerance checks meet the same numbers on every run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/time/Random.h"

using namespace engine;

namespace {

TEST(RandomTest, SameSeedRepeatsTheSequence) {
  Random a(42), b(7);
  b.Seed(42);
  for (int i = 0; i < 100; ++i) {
    // Mixing integer and float draws checks that both kinds advance the two generators in step.
    ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    ASSERT_EQ(a.Value(), b.Value());
  }
  Random c(43);
  std::vector<int> fromA, fromC;
  for (int i = 0; i < 20; ++i) {
    fromA.push_back(a.Range(0, 1 << 30));
    fromC.push_back(c.Range(0, 1 << 30));
  }
  EXPECT_NE(fromA, fromC);
}

TEST(RandomTest, IntegerRangeExcludesMaxAndCoversTheRestEvenly) {
  Random r(1);
  std::array<int, 3> counts{};
  for (int i = 0; i < 3000; ++i) {
    int v = r.Range(-1, 2);
    ASSERT_GE(v, -1);
    ASSERT_LT(v, 2);
    ++counts[static_cast<std::size_t>(v + 1)];
  }
  for (int n : counts) EXPECT_NEAR(n, 1000, 100);
}

TEST(RandomTest, EmptyOrReversedIntegerRangeReturnsMin) {
  Random r(1);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(RandomTest, WideIntegerRangeDoesNotOverflow) {
  Random r(3);
  for (int i = 0; i < 100; ++i) {
    // The width here is 2^32 - 1, which an int cannot hold, so it needs a wider or unsigned type.
    int v = r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ASSERT_LT(v, std::numeric_limits<int>::max());
  }
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
  Random r(9);
  float lo = 1.f, hi = 0.f;
  for (int i = 0; i < 5000; ++i) {
    float v = r.Range(-2.f, 3.f);
    ASSERT_GE(v, -2.f);
    ASSERT_LE(v, 3.f);
    float u = r.Value();
    ASSERT_GE(u, 0.f);
    ASSERT_LE(u, 1.f);
    lo = std::min(lo, u);
    hi = std::max(hi, u);
  }
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
