// The browser's number parsing (strtod after the same refusals) against from_chars,
// the desktop's: the same words give the same value, end and error.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/object/DecimalText.h"

using engine::DecimalText;

namespace {

template <typename T>
void ExpectSame(const std::string& word) {
  // Both start from a value that no word in the list produces, so a parser that reports success
  // without writing its result is noticed.
  T a = T(-7), b = T(-7);
  const char* first = word.data();
  const char* last = word.data() + word.size();
  auto desktop = std::from_chars(first, last, a);
  auto web = DecimalText::ParseWithStrtod(first, last, b);
  EXPECT_EQ(web.ec, desktop.ec) << "'" << word << "'";
  // Compared as an offset from the start, which shows how much of the word was consumed: 1 for
  // "2x".
  EXPECT_EQ(web.ptr - first, desktop.ptr - first) << "'" << word << "'";
  if (desktop.ec == std::errc()) {
    // NaN is not equal to itself, so two NaN results need their own test.
    EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b)))
        << "'" << word << "': " << a << " vs " << b;
  }
}

TEST(DecimalTextTest, TheBrowserPathReadsWordsAsFromCharsDoes) {
  // Chosen where plain strtod and from_chars differ. strtod skips leading blanks, accepts a plus
  // sign and reads "0x10" as 16, while from_chars refuses the first two and reads only the 0 of
  // the third. The rest covers incomplete exponents, infinities, overflow and trailing characters.
  const char* words[] = {"0",
                         "1.5",
                         "-2.25",
                         "1e3",
                         "1E-3",
                         ".5",
                         "5.",
                         "-.5",
                         "2x",
                         "1e",
                         "",
                         " 1",
                         "+1",
                         "--1",
                         "-",
                         "0x10",
                         "-0x1p3",
                         "inf",
                         "-inf",
                         "nan",
                         "infinity",
                         "1e400",
                         "-1e400",
                         "3.4e39",
                         "abc",
                         "1.2.3",
                         "7 ",
                         "0.000001",
                         "12345678901234567890"};
  for (const char* w : words) {
    ExpectSame<double>(w);
    // Run for float too because the ranges differ: 3.4e39 fits a double but is out of range for a
    // float.
    ExpectSame<float>(w);
  }
}

}  // namespace
