/*
 * Checks how marked-up text is split into runs, each carrying its own text, size, colour and style
 * or standing for a line break. The small builders below spell out the expected runs, which are
 * compared whole with what Parse returns. Input that is not a valid tag is expected back as
 * ordinary text, and colour strings are also tested on their own.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

using namespace engine;

namespace {

TextRun Plain(std::string text) {
  return TextRun{std::move(text), std::nullopt, std::nullopt, FontStyle::Normal, false};
}
TextRun Styled(std::string text, FontStyle style, std::optional<float> size = std::nullopt,
               std::optional<Color> color = std::nullopt) {
  return TextRun{std::move(text), size, color, style, false};
}
// A break has empty text and normal style, even when the newline falls inside a bold section.
TextRun Break() { return TextRun{"", std::nullopt, std::nullopt, FontStyle::Normal, true}; }

constexpr Color kRed = Color::FromBytes(255, 0, 0);

struct ParseCase {
  const char* name;
  const char* text;
  std::vector<TextRun> expected;
};

// Tags nest and a closer undoes its own tag: with size 40 around red, R gets both, while S after
// the colour closer keeps just the size. Refused tags stay inside the surrounding run, so the
// stray italic closer becomes part of the bold text.
TEST(RichTextTest, ParsesTagsAndKeepsTheRestLiteral) {
  const ParseCase cases[] = {
      {"plain", "hello", {Plain("hello")}},
      {"bold", "a<b>b</b>c", {Plain("a"), Styled("b", FontStyle::Bold), Plain("c")}},
      {"nested",
       "<b>x<i>y</i></b>",
       {Styled("x", FontStyle::Bold), Styled("y", FontStyle::BoldAndItalic)}},
      {"size and colour nest",
       "<size=40><color=red>R</color>S</size>",
       {Styled("R", FontStyle::Normal, 40.f, kRed), Styled("S", FontStyle::Normal, 40.f)}},
      {"hex colour with alpha",
       "<color=#00FF0080>g</color>",
       {Styled("g", FontStyle::Normal, std::nullopt, Color::FromBytes(0, 255, 0, 128))}},
      {"unknown tag literal", "<u>x</u>", {Plain("<u>x</u>")}},
      {"bad colour literal", "<color=#GG0000>x</color>", {Plain("<color=#GG0000>x</color>")}},
      {"bad size literal", "<size=-3>x", {Plain("<size=-3>x")}},
      {"unmatched closer literal", "<b>x</i></b>", {Styled("x</i>", FontStyle::Bold)}},
      {"stray brackets", "a < b > c", {Plain("a < b > c")}},
      {"tag after a stray bracket", "1<2<b>3</b>", {Plain("1<2"), Styled("3", FontStyle::Bold)}},
      {"line breaks",
       "a\n<b>b\nc</b>",
       {Plain("a"), Break(), Styled("b", FontStyle::Bold), Break(), Styled("c", FontStyle::Bold)}},
      {"chinese",
       "<color=yellow>你好</color>世界",
       {Styled("你好", FontStyle::Normal, std::nullopt, Color::FromBytes(255, 255, 0)),
        Plain("世界")}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RichText::Parse(c.text), c.expected);
  }
}

TEST(RichTextTest, MarkupOffTakesTagsLiterally) {
  // Newlines still split the text when markup is off; only the tags lose their meaning.
  EXPECT_EQ(RichText::Parse("<b>x</b>\ny", false),
            (std::vector<TextRun>{Plain("<b>x</b>"), Break(), Plain("y")}));
}

TEST(RichTextTest, ColourValues) {
  EXPECT_EQ(RichText::ParseColor("RED"), kRed);
  EXPECT_EQ(RichText::ParseColor("#ff000080"), Color::FromBytes(255, 0, 0, 128));
  EXPECT_FALSE(RichText::ParseColor("#ff00"));
  // A name must match in full; starting with a known colour is not enough.
  EXPECT_FALSE(RichText::ParseColor("reddish"));
}

}  // namespace
