// Links inside a UI text: their colour, their click areas across wrapped lines,
// and the toolkit asking for the ranges again when the text changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/widgets/HyperText.h"
#include "engine/widgets/UiGeometry.h"

namespace engine {
namespace {

// Links every occurrence of the words given, as a subclass would.
class WordLinks : public HyperText {
 public:
  // Read anew on each scan, so a test fills it before it first asks for the links.
  std::vector<std::pair<std::string, Color>> words;
  std::vector<std::string> clicked;
  int addCalls = 0;
  int removeCalls = 0;

 protected:
  // Called when the links are needed and the text has not been scanned yet. The search resumes one
  // position after each hit, so repeated words all become links.
  void AddListeners() override {
    ++addCalls;
    for (const auto& [word, c] : words) {
      for (std::size_t at = text.find(word); at != std::string::npos;
           at = text.find(word, at + 1)) {
        // Positions and lengths are those of std::string, counted in bytes. The callback receives
        // the link's words, which lets clicked show which link was hit.
        AddLink(static_cast<int>(at), static_cast<int>(word.size()), c,
                [this](const std::string& w) { clicked.push_back(w); });
      }
    }
  }
  void RemoveListeners() override { ++removeCalls; }
};

class HyperTextTest : public ::testing::Test {
 protected:
  // Words may still be assigned after this returns, because the scan waits until the links are
  // first asked for. Rich text is off, so the content itself is taken literally.
  WordLinks* MakeText(const std::string& content, glm::vec2 size) {
    test::Layout l;
    l.size = size;
    auto* t = scene.Add("Text", scene.root(), l)->AddComponent<WordLinks>();
    t->text = content;
    t->fontSize = 30;
    t->richText = false;
    return t;
  }
  test::UiTestScene scene;
};

TEST_F(HyperTextTest, LinksAreDrawnInTheirColourAndTheRestStaysAsItIs) {
  WordLinks* t = MakeText("Read the Policy and the Terms.", {900.f, 100.f});
  t->words = {{"Policy", Color::FromBytes(255, 0, 0)}, {"Terms", Color::FromBytes(0, 0, 255, 128)}};
  ASSERT_EQ(t->links().size(), 2u);
  // Each link is wrapped in a colour tag with red, green, blue and alpha as two hex digits each:
  // alpha 128 becomes 80, and a colour given without alpha gets FF.
  EXPECT_EQ(t->DecoratedText(),
            "Read the <color=#FF0000FF>Policy</color> and the <color=#0000FF80>Terms</color>.");
  EXPECT_EQ(t->LinkWords(0), "Policy");
  EXPECT_EQ(t->LinkWords(1), "Terms");
}

TEST_F(HyperTextTest, AWrappedLinkIsClickableOnBothLinesAndNowhereElse) {
  // Narrow enough that "linked words" breaks between its two words.
  WordLinks* t = MakeText("aaaa bbbb cccc linked words dddd", {160.f, 400.f});
  t->words = {{"linked words", Color::FromBytes(0, 128, 255)}};
  // Asking for the areas is enough to trigger the scan; links() need not be called before.
  std::vector<HyperText::LinkArea> areas = t->LinkAreas();
  ASSERT_GE(areas.size(), 2u) << "one area per line the link covers";
  const glm::vec2 first = areas.front().area.At(0.5f, 0.5f);
  const glm::vec2 last = areas.back().area.At(0.5f, 0.5f);
  // Screen y grows upwards, so the lower line has the smaller value.
  EXPECT_GT(first.y, last.y + 10.f) << "the second part lies on a lower line";

  EXPECT_TRUE(t->ClickAt(first));
  EXPECT_TRUE(t->ClickAt(last));
  // Both areas belong to one link, so a click on either part reports the whole phrase and not just
  // the words on that line.
  EXPECT_EQ(t->clicked, (std::vector<std::string>{"linked words", "linked words"}));

  // The first word of the text, and a point right of the first line's end.
  Parallelogram box = UiGeometry::ScreenQuad(*test::UiTestScene::Rt(t->gameObject()));
  // This point is 5% in from the left and 3% below the top of the box, on the unlinked first word,
  // so ClickAt returns false and runs no callback.
  EXPECT_FALSE(t->ClickAt(box.At(0.05f, 0.97f)));
  EXPECT_EQ(t->clicked.size(), 2u);
}

TEST_F(HyperTextTest, ANewTextAsksForTheLinksAgainAndDropsTheOldRanges) {
  WordLinks* t = MakeText("one Policy", {900.f, 100.f});
  t->words = {{"Policy", Color::White()}};
  ASSERT_EQ(t->links().size(), 1u);
  EXPECT_EQ(t->links()[0].start, 4u);
  EXPECT_EQ(t->addCalls, 1) << "the same text is not linked twice";

  // The next links() call notices the change and scans again; the old range starting at 4 must not
  // survive beside the new one at 0.
  t->text = "Policy first";
  ASSERT_EQ(t->links().size(), 1u);
  EXPECT_EQ(t->links()[0].start, 0u);
  EXPECT_EQ(t->addCalls, 2);

  t->text = "nothing to link";
  EXPECT_TRUE(t->links().empty());
  EXPECT_TRUE(t->LinkAreas().empty());
  // Two rescans have happened by now, so a subclass cannot count on one RemoveListeners for each
  // AddListeners.
  EXPECT_EQ(t->removeCalls, 0) << "clean-up comes only with destruction";
}

TEST_F(HyperTextTest, RangesOutsideTheTextEmptyOrWithoutCallbackAreRefused) {
  WordLinks* t = MakeText("short", {900.f, 100.f});
  auto noop = [](const std::string&) {};
  struct Case {
    const char* name;
    int start;
    int length;
    bool withCallback;
    bool accepted;
  };
  const Case cases[] = {{"whole text", 0, 5, true, true},
                        {"past the end", 3, 5, true, false},
                        {"negative start", -1, 2, true, false},
                        {"empty", 2, 0, true, false},
                        {"no callback", 0, 2, false, false}};
  // A range needs a start of at least 0, a length above 0 and an end within the text: start 3 with
  // length 5 ends at 8, beyond the 5 characters of "short". A null callback is refused even when
  // the range is valid.
  for (const Case& c : cases) {
    EXPECT_EQ(t->AddLink(c.start, c.length, Color::White(),
                         c.withCallback ? HyperText::LinkCallback(noop) : nullptr),
              c.accepted)
        << c.name;
  }
}

}  // namespace
}  // namespace engine
