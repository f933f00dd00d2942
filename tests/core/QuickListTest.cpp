/*
 * Checks a growable array whose capacity, count and shared storage are all visible to callers. A
 * table of cases runs edits on a fresh list and compares capacity and elements, and separate tests
 * cover the handing out of storage, indexing and non-trivial elements. Capacity is checked as
 * closely as content, because ToArray and the indexer make it part of the behaviour.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/QuickList.h"

namespace {

// Marks a case that uses the default constructor, which a real capacity cannot express, since 0 is
// itself a tested capacity.
constexpr int kDefaultCtor = -1;

// Adds consecutive values from first on; a count of 3 with first 10 gives 10, 11, 12.
void AddRange(QuickList<int>& list, int count, int first = 0) {
  for (int i = 0; i < count; ++i) list.Add(first + i);
}

// Reads up to Count and not Capacity, so leftover contents beyond the count do not appear in the
// comparison.
std::vector<int> Elements(QuickList<int>& list) {
  std::vector<int> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
  return out;
}

// One row: how the list is built, what is done to it, and the capacity and elements expected
// afterwards. The name also becomes the test's name, so it may hold only letters, digits and
// underscores.
struct Case {
  const char* name;
  int constructedWith;  // kDefaultCtor: QuickList()
  std::function<void(QuickList<int>&)> steps;
  int capacity;
  std::vector<int> elements;
};

class QuickListCases : public ::testing::TestWithParam<Case> {};

TEST_P(QuickListCases, GrowsAndEditsAsDocumented) {
  const Case& c = GetParam();
  QuickList<int> list =
      c.constructedWith == kDefaultCtor ? QuickList<int>() : QuickList<int>(c.constructedWith);
  c.steps(list);
  EXPECT_EQ(list.Capacity(), c.capacity);
  EXPECT_EQ(Elements(list), c.elements);
  // The public size field and Count must agree after every kind of edit.
  EXPECT_EQ(list.size, list.Count());
}

std::vector<int> Iota(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(i);
  return v;
}

// The growth rows show one rule: a full list doubles, but to no less than 32. So 8 goes to 32, 32
// to 64, 20 to 40, and 0 or 10 to 32.
INSTANTIATE_TEST_SUITE_P(
    QuickList, QuickListCases,
    ::testing::Values(
        Case{"DefaultTakesEight", kDefaultCtor, [](auto& l) { AddRange(l, 8); }, 8, Iota(8)},
        Case{"NinthAddGrowsTo32", kDefaultCtor, [](auto& l) { AddRange(l, 9); }, 32, Iota(9)},
        Case{"ThenDoubles", kDefaultCtor, [](auto& l) { AddRange(l, 33); }, 64, Iota(33)},
        Case{"CapacityZeroGrowsTo32", 0, [](auto& l) { l.Add(0); }, 32, {0}},
        Case{"SmallCapacityGrowsTo32", 10, [](auto& l) { AddRange(l, 11); }, 32, Iota(11)},
        Case{"LargeCapacityDoubles", 20, [](auto& l) { AddRange(l, 21); }, 40, Iota(21)},
        Case{"ReleaseThenAddAllocates32",
             kDefaultCtor,
             [](auto& l) {
               // Starts at 10 so that any value surviving Release would stand out beside the 7
               // added later.
               AddRange(l, 3, 10);
               l.Release();
               l.Add(7);
             },
             32,
             {7}},
        Case{"ClearKeepsStorage",
             kDefaultCtor,
             [](auto& l) {
               AddRange(l, 9);
               l.Clear();
             },
             32,
             {}},
        Case{"RemoveTakesFirstOccurrenceOnly",
             kDefaultCtor,
             [](auto& l) {
               // The value 1 is in there twice; only the one at index 0 goes and the later one
               // moves down with the rest.
               for (int v : {1, 2, 1, 3}) l.Add(v);
               l.Remove(1);
             },
             8,
             {2, 1, 3}},
        Case{"RemoveAbsentChangesNothing",
             kDefaultCtor,
             [](auto& l) {
               AddRange(l, 3);
               l.Remove(5);
             },
             8,
             {0, 1, 2}},
        Case{"RemoveAtCountBeyondAndNegativeChangeNothing",
             kDefaultCtor,
             [](auto& l) {
               AddRange(l, 3);
               // With three elements, index 3 is the first one past the end, the edge where an
               // off-by-one would show.
               l.RemoveAt(3);
               l.RemoveAt(7);
               l.RemoveAt(-1);
             },
             8,
             {0, 1, 2}},
        Case{"RemoveAtShiftsLaterElementsDown",
             kDefaultCtor,
             [](auto& l) {
               AddRange(l, 4);
               l.RemoveAt(1);
             },
             8,
             {0, 2, 3}},
        Case{"RemoveAtAfterReleaseChangesNothing",
             kDefaultCtor,
             [](auto& l) {
               l.Release();
               l.RemoveAt(0);
             },
             0,
             {}},
        Case{"TrimShrinksToCount", 32,
             [](auto& l) {
               AddRange(l, 3);
               l.Trim();
             },
             3, Iota(3)},
        Case{"AddAfterTrimGrowsTo32", 32,
             [](auto& l) {
               AddRange(l, 3);
               // Trim leaves capacity 3 with no room to spare, so the next Add has to grow, and
               // the minimum of 32 applies again.
               l.Trim();
               l.Add(3);
             },
             32, Iota(4)},
        Case{"TrimOfEmptyDropsStorage", kDefaultCtor, [](auto& l) { l.Trim(); }, 0, {}},
        Case{"TrimOfFullKeepsStorage", kDefaultCtor,
             [](auto& l) {
               AddRange(l, 8);
               l.Trim();
             },
             8, Iota(8)}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The array and the list are the same storage until the list reallocates, so writes through one
// are seen through the other.
TEST(QuickList, ToArraySharesTheListsOwnStorage) {
  QuickList<int> full;
  AddRange(full, 8);
  auto storage = full.buffer;
  auto array = full.ToArray();
  EXPECT_EQ(array, storage) << "a full list hands out its storage, not a copy";
  (*array)[0] = 42;
  EXPECT_EQ(full[0], 42);

  // Growing later must not change the array already handed out.
  full.Add(8);
  // The ninth element forces a new buffer. The old array keeps its eight elements for whoever
  // holds it, and the 42 was carried over to the new one.
  EXPECT_NE(full.buffer, array);
  EXPECT_EQ(array->size(), 8u);
  EXPECT_EQ(full[0], 42);

  QuickList<int> partial;
  AddRange(partial, 3);
  auto trimmed = partial.ToArray();
  ASSERT_NE(trimmed, nullptr);
  EXPECT_EQ(*trimmed, Iota(3));
  // A partly filled list is trimmed first, from 8 to 3, and the trimmed storage becomes the list's
  // own buffer as well.
  EXPECT_EQ(trimmed, partial.buffer);

  QuickList<int> empty;
  // With no elements there is nothing to hand out: the result is null and the list loses its
  // buffer, so the next Add allocates 32.
  EXPECT_EQ(empty.ToArray(), nullptr);
  EXPECT_EQ(empty.buffer, nullptr);
  empty.Add(1);
  EXPECT_EQ(empty.Capacity(), 32);
}

TEST(QuickList, IndexerChecksCapacityNotCount) {
  QuickList<int> list;
  AddRange(list, 2);
  // The write lands in spare room and does not raise the count, so a later Add could overwrite it.
  list[5] = 9;  // inside the capacity, beyond the count
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list[5], 9);
  list.Clear();
  EXPECT_EQ(list[1], 1) << "Clear leaves the old contents in place";

  // Outside the capacity: refused with a logged error, never a crash or a write.
  list[8] = 77;
  list[-1] = 78;
  // The 77 written to the same index was not kept: an index outside the capacity reads as 0 and
  // does not make the list grow.
  EXPECT_EQ(list[8], 0);
  EXPECT_EQ(list.Capacity(), 8);
  QuickList<int> released;
  released.Release();
  EXPECT_EQ(released[0], 0);
}

TEST(QuickList, HoldsNonTrivialElements) {
  // Capacity 1 makes the second Add grow while a string is already held, so the move to new
  // storage and the shift in Remove both run on a type that owns memory.
  QuickList<std::string> list(1);
  list.Add("a");
  list.Add("b");
  list.Add("a");
  list.Remove("a");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0], "b");
  EXPECT_EQ(list[1], "a");
  EXPECT_EQ(list.Capacity(), 32);
}

}  // namespace
