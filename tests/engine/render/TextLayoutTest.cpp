/*
 * Pins down how TextLayout::Build breaks text into lines, places the pieces and picks a font size.
 * Each test fills a TextLayoutSettings, builds it through Lay with one font shared by the suite,
 * and often compares the result as one string per line. Most wrapping boxes are measured with that
 * same font, so the expected breaks follow its real glyph widths and not fixed pixel numbers.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { font = std::make_unique<Font>(Font::kDefaultPath); }
  static void TearDownTestSuite() { font.reset(); }
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so no test measures with a font
    // that failed to load.
    if (!font->valid()) GTEST_SKIP() << "font missing: " << Font::kDefaultPath;
  }
  TextLayout Lay(const TextLayoutSettings& s) { return TextLayout::Build(s, *font); }
  // Joins the pieces of each line in the order the layout lists them. A piece's line is used as an
  // index unchecked, so it must lie below lineCount(); a line without pieces comes out as an empty
  // string.
  static std::vector<std::string> Lines(const TextLayout& l) {
    std::vector<std::string> lines(static_cast<std::size_t>(l.lineCount()));
    for (auto& p : l.pieces()) lines[static_cast<std::size_t>(p.line)] += p.text;
    return lines;
  }
  static std::unique_ptr<Font> font;
};
std::unique_ptr<Font> TextLayoutTest::font;

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenChineseCharacters) {
  TextLayoutSettings s;
  s.fontSize = 20;
  s.text = "one two three four";
  float wordWidth = static_cast<float>(font->Measure("one two", 20, FontStyle::Normal).x);
  // Two spare pixels let "one two" fit without leaving room for another word. The space at a break
  // belongs to neither line, and "three four" has to be wider than this box for the last two words
  // to part.
  s.box = {wordWidth + 2.f, 0.f};
  EXPECT_EQ(Lines(Lay(s)), (std::vector<std::string>{"one two", "three", "four"}));

  s.text = "你好世界你好";
  // Room for three characters, so six without any space split three and three.
  s.box = {static_cast<float>(font->Measure("你好世", 20, FontStyle::Normal).x) + 1.f, 0.f};
  EXPECT_EQ(Lines(Lay(s)), (std::vector<std::string>{"你好世", "界你好"}));

  s.wrap = false;
  EXPECT_EQ(Lay(s).lineCount(), 1);
}

TEST_F(TextLayoutTest, ClosingPunctuationNeverStartsALineNorOpeningEndsOne) {
  struct Case {
    const char* name;
    const char* text;
    const char* fitsOnALine;  // the box is just wide enough for this
    std::vector<std::string> lines;
    bool closingLeads = false;  // what the layout reports (the driver's expect fit fails on it)
  };
  // In the first row the box holds four characters, so the comma would open line two; 界 moves down
  // with it and leaves three. With two closers in a row, 。 cannot lead either, so 好 moves as well.
  // In the last row each line holds one character, nothing can be moved along, and closingLeads is
  // true.
  const std::vector<Case> cases = {
      {"a comma takes the character before it along",
       "你好世界，再见",
       "你好世界",
       {"你好世", "界，再见"}},
      {"an exclamation mark is never alone",
       "我们一定会努力改正！",
       "我们一定会努力改正",
       {"我们一定会努力改", "正！"}},
      {"two closers in a row go down with a character",
       "他说好。」再见",
       "他说好。",
       {"他说", "好。」再", "见"}},
      {"an opening bracket goes down with what it opens",
       "你好世「界」",
       "你好世「",
       {"你好世", "「界」"}},
      {"a box one character wide keeps a character per line",
       "好，。",
       "好",
       {"好", "，", "。"},
       true},
  };
  for (const Case& c : cases) {
    TextLayoutSettings s;
    s.fontSize = 20;
    s.text = c.text;
    s.box = {static_cast<float>(font->Measure(c.fitsOnALine, 20, FontStyle::Normal).x) + 1.f, 0.f};
    TextLayout laid = Lay(s);
    EXPECT_EQ(Lines(laid), c.lines) << c.name;
    EXPECT_EQ(laid.ClosingStartsALine(), c.closingLeads) << c.name;
  }
}

TEST_F(TextLayoutTest, ANumberStaysWithTheHanCharacterAfterIt) {
  struct Case {
    const char* name;
    const char* text;
    const char* fitsOnALine;
    std::vector<std::string> lines;
    bool parted = false;
  };
  // In the first row 次 no longer fits after 还剩12, so the line breaks before 12 and the number
  // moves down too. In the bracket row the closer pulls 次, which pulls 3, while 剩 stays. A number
  // that already starts its line has no earlier break, so it is parted and reported.
  const std::vector<Case> cases = {
      {"the count goes down with its measure word",
       "还剩12次机会",
       "还剩12",
       {"还剩", "12次机", "会"}},
      {"an ordinal goes down with its character", "回到第9关吧", "回到第9", {"回到第", "9关吧"}},
      {"a closer takes the measure word and the number along",
       "免费提示（剩3次）",
       "免费提示（剩3次",
       {"免费提示（剩", "3次）"}},
      {"a number alone on its line cannot go down", "12次", "12", {"12", "次"}, true},
      {"a number before a Latin word may part", "第 12 level", "第 12", {"第 12", "level"}},
  };
  for (const Case& c : cases) {
    TextLayoutSettings s;
    s.fontSize = 20;
    s.text = c.text;
    s.box = {static_cast<float>(font->Measure(c.fitsOnALine, 20, FontStyle::Normal).x) + 1.f, 0.f};
    TextLayout laid = Lay(s);
    EXPECT_EQ(Lines(laid), c.lines) << c.name;
    EXPECT_EQ(laid.NumberPartedFromItsHan(), c.parted) << c.name;
  }
}

TEST_F(TextLayoutTest, LineBreaksAndAlignment) {
  TextLayoutSettings s;
  s.fontSize = 20;
  s.text = "wide line\nx";
  s.alignment = TextAlignment::Right;
  TextLayout l = Lay(s);
  ASSERT_EQ(l.lineCount(), 2);
  ASSERT_EQ(l.pieces().size(), 2u);
  const TextPiece& wide = l.pieces()[0];
  const TextPiece& x = l.pieces()[1];
  // No box is set here, so the widest line gives the width: it starts at 0 and the shorter one is
  // shifted right.
  EXPECT_FLOAT_EQ(wide.position.x, 0.f);
  EXPECT_FLOAT_EQ(x.position.x + x.size.x, l.size().x);  // right edges line up
  EXPECT_GT(x.position.y, wide.position.y);
  EXPECT_FLOAT_EQ(l.size().y, 2.f * font->LineHeight(20));

  s.alignment = TextAlignment::Center;
  s.box = {400.f, 0.f};
  TextLayout centred = Lay(s);
  // The middle of a 400 wide box is 200; one pixel of tolerance is allowed.
  EXPECT_NEAR(centred.pieces()[1].position.x + centred.pieces()[1].size.x * 0.5f, 200.f, 1.f);
}

TEST_F(TextLayoutTest, RichRunsKeepStyleAndShareABaseline) {
  TextLayoutSettings s;
  s.fontSize = 20;
  s.text = "a<size=40><color=red>B</color></size>c";
  TextLayout l = Lay(s);
  // The tags split the text into three pieces, and the nested B carries both the size and the
  // colour.
  ASSERT_EQ(l.pieces().size(), 3u);
  EXPECT_EQ(l.pieces()[1].pixelSize, 40);
  ASSERT_TRUE(l.pieces()[1].color);
  EXPECT_FALSE(l.pieces()[0].color);
  // Baselines align: the small pieces sit lower by the difference of ascents.
  EXPECT_FLOAT_EQ(l.pieces()[0].position.y - l.pieces()[1].position.y,
                  static_cast<float>(font->Ascent(40) - font->Ascent(20)));
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
  TextLayoutSettings s;
  s.text = "best fit text that wraps";
  s.bestFit = true;
  s.minSize = 8;
  s.maxSize = 80;
  s.box = {200.f, 60.f};
  TextLayout l = Lay(s);
  EXPECT_LE(l.size().y, 60.f);
  EXPECT_LE(l.contentWidth(), 200.f);
  // Strictly between the limits, so the size comes from the fit and not from a clamp at 8 or 80.
  EXPECT_GT(l.fontSize(), 8);
  EXPECT_LT(l.fontSize(), 80);
  TextLayoutSettings bigger = s;
  bigger.bestFit = false;
  bigger.fontSize = static_cast<float>(l.fontSize() + 1);
  TextLayout tooBig = Lay(bigger);  // one size more no longer fits
  EXPECT_TRUE(tooBig.size().y > 60.f || tooBig.contentWidth() > 200.f);

  s.box = {200.f, 1.f};  // nothing fits: the smallest size
  EXPECT_EQ(Lay(s).fontSize(), 8);
}

TEST_F(TextLayoutTest, BestFitNeverSplitsAWordBetweenLetters) {
  TextLayoutSettings s;
  s.text = "Reintentar";
  s.bestFit = true;
  s.minSize = 8;
  s.maxSize = 80;
  // The width is that of the word at size 30 and the height is ample, so only the width can hold
  // the size down.
  s.box = {static_cast<float>(font->Measure("Reintentar", 30, FontStyle::Normal).x), 200.f};
  TextLayout l = Lay(s);  // two lines of letters would fit the height at a larger size
  EXPECT_FALSE(l.brokeWord());
  EXPECT_EQ(l.lineCount(), 1);
  EXPECT_LE(l.fontSize(), 30);

  s.bestFit = false;
  // At about twice the size that fits, a word without spaces has to be cut between letters.
  s.fontSize = 60;
  EXPECT_TRUE(Lay(s).brokeWord());
}

}  // namespace
