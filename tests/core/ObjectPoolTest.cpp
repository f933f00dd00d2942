/*
 * Checks a process-wide pool that keeps one free list for each type and hands objects back out by
 * ownership transfer. Return moves a unique_ptr into the list of its static type, Take pops from
 * that list or makes a new object, and ReleaseAll empties one list. Because the lists outlive a
 * test, the fixture clears the ones in use before each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/ObjectPool.h"

using Core::ObjectPool;

namespace {

struct Shot {
  int power = 0;
};
struct Spark {
  int life = 0;
};
// The virtual destructor lets a Smoke be deleted through a Particle pointer, and makes the
// dynamic_cast in the keying test possible.
struct Particle {
  virtual ~Particle() = default;
};
struct Smoke : Particle {};

// The pool is process-wide: every test starts from empty lists of the types it uses.
class ObjectPoolTest : public ::testing::Test {
 protected:
  ObjectPoolTest() {
    // A new test that pools another type must add it here, or objects left by an earlier test
    // could turn up in its Take calls and counts.
    ObjectPool::ReleaseAll<Shot>();
    ObjectPool::ReleaseAll<Spark>();
    ObjectPool::ReleaseAll<Particle>();
    ObjectPool::ReleaseAll<Smoke>();
    ObjectPool::ReleaseAll<std::vector<std::int32_t>>();
    ObjectPool::ReleaseAll<std::vector<std::int64_t>>();
  }
};

TEST_F(ObjectPoolTest, LastReturnedIsFirstTakenThenNewOnes) {
  auto a = std::make_unique<Shot>();
  auto b = std::make_unique<Shot>();
  a->power = 1;
  b->power = 2;
  // Addresses are noted before the moves, since a and b are null afterwards and identity is what
  // the test compares.
  Shot* rawA = a.get();
  Shot* rawB = b.get();
  ObjectPool::Return(std::move(a));
  ObjectPool::Return(std::move(b));

  auto first = ObjectPool::Take<Shot>();
  auto second = ObjectPool::Take<Shot>();
  auto third = ObjectPool::Take<Shot>();
  EXPECT_EQ(first.get(), rawB);
  EXPECT_EQ(second.get(), rawA);
  // Take gives objects back as they were left, so callers must set every field they rely on.
  EXPECT_EQ(second->power, 1) << "returned objects are not reset";
  ASSERT_NE(third, nullptr);
  EXPECT_NE(third.get(), rawA);
  EXPECT_NE(third.get(), rawB);
  EXPECT_EQ(third->power, 0);
}

TEST_F(ObjectPoolTest, NullReturnAndReleaseAllLeaveOtherListsAlone) {
  ObjectPool::Return(std::unique_ptr<Shot>());
  EXPECT_EQ(ObjectPool::FreeCount<Shot>(), 0u);

  ObjectPool::Return(std::make_unique<Shot>());
  ObjectPool::Return(std::make_unique<Spark>());
  ObjectPool::Return(std::make_unique<Spark>());
  ObjectPool::ReleaseAll<Shot>();
  EXPECT_EQ(ObjectPool::FreeCount<Shot>(), 0u);
  EXPECT_EQ(ObjectPool::FreeCount<Spark>(), 2u);
  ObjectPool::ReleaseAll<Shot>();  // an already empty list: nothing happens
  EXPECT_NE(ObjectPool::Take<Shot>(), nullptr);
}

TEST_F(ObjectPoolTest, KeyedByTheStaticTypeAtTheCall) {
  // The explicit template argument files the Smoke under Particle. Taking a Smoke would not find
  // it, though the object itself keeps its real type.
  ObjectPool::Return<Particle>(std::make_unique<Smoke>());
  EXPECT_EQ(ObjectPool::FreeCount<Particle>(), 1u);
  EXPECT_EQ(ObjectPool::FreeCount<Smoke>(), 0u);
  auto particle = ObjectPool::Take<Particle>();
  EXPECT_NE(dynamic_cast<Smoke*>(particle.get()), nullptr);
}

TEST_F(ObjectPoolTest, IntegerListsComeBackEmpty) {
  auto ints = std::make_unique<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 2, 3});
  auto* rawInts = ints.get();
  ObjectPool::Return(std::move(ints));
  // Unlike plain Take, the list variants clear the contents: the same vector comes back, without
  // 1, 2 and 3.
  auto takenInts = ObjectPool::TakeListInt();
  EXPECT_EQ(takenInts.get(), rawInts);
  EXPECT_TRUE(takenInts->empty());

  auto longs = std::make_unique<std::vector<std::int64_t>>(std::vector<std::int64_t>{1LL << 40});
  ObjectPool::Return(std::move(longs));
  // The taken list is a temporary that dies at the end of this statement and is not returned, so
  // the next call finds the pool empty.
  EXPECT_TRUE(ObjectPool::TakeListLong()->empty());
  EXPECT_TRUE(ObjectPool::TakeListLong()->empty()) << "an empty pool makes a new list";
}

}  // namespace
