// The result screen's two rows of buttons on the real scene: whichever buttons an
// outcome or a channel leaves, they stand centred, with the template's spacing; and
// without a trick line the frame closes up under the outcome line.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/object/RectTransform.h"
#include "game/screens/ResultPanel.h"
#include "tests/game/screens/MenuScreensWorld.h"

namespace menutest {
namespace {

std::vector<float> ShownXs(std::initializer_list<engine::Button*> row) {
  std::vector<float> xs;
  for (engine::Button* b : row) {
    if (!b->gameObject()->activeSelf()) continue;
    xs.push_back(dynamic_cast<engine::RectTransform*>(b->transform())->anchoredPosition().x);
  }
  return xs;
}

TEST(ResultScreenRows, ButtonsLeftStandCentred) {
  struct Case {
    const char* name;
    const char* channel;
    int level;
    bool win;
    std::vector<float> mainRestartNext;  // x of the shown ones, in that order
    std::vector<float> rateSupportGroup;
    bool trickLine;
  };
  const Case cases[] = {
      {"a win with a next level",
       "desktop",
       1,
       true,
       {-260.f, 0.f, 260.f},
       {-312.f, 158.f, 470.f},
       true},
      {"a loss (no rating asked)", "desktop", 3, false, {-130.f, 130.f}, {-77.f, 235.f}, false},
      {"the last level won", "desktop", 55, true, {-130.f, 130.f}, {-312.f, 158.f, 470.f}, true},
      {"a loss where the group button is hidden",
       "GooglePlay",
       3,
       false,
       {-130.f, 130.f},
       {0.f},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuWorld world(c.level, c.channel);
    ASSERT_TRUE(world.loaded);
    ResultPanel* result = world.ctrl()->resultPanel.get();
    ASSERT_NE(result, nullptr);
    world.ctrl()->curLevelId = c.level;
    result->ShowResult(c.win);
    EXPECT_EQ(
        ShownXs({result->buttonMain.get(), result->buttonRestart.get(), result->buttonNext.get()}),
        c.mainRestartNext);
    EXPECT_EQ(ShownXs({result->rateUsBtn.get(), result->supportBtn.get(), result->buttonQQ.get()}),
              c.rateSupportGroup);
    // The template: a 680-tall frame, the round buttons at y 24 and the trick line 90 tall.
    auto* frame = dynamic_cast<engine::RectTransform*>(result->trickText->transform()->parent());
    auto* main = dynamic_cast<engine::RectTransform*>(result->buttonMain->transform());
    EXPECT_EQ(result->trickText->gameObject()->activeSelf(), c.trickLine);
    EXPECT_FLOAT_EQ(frame->sizeDelta().y, c.trickLine ? 680.f : 590.f);
    EXPECT_FLOAT_EQ(main->anchoredPosition().y, c.trickLine ? 24.f : 69.f);
    // A second outcome on the same screen lays the rows out afresh.
    result->Hide();
    result->ShowResult(true);
    EXPECT_FLOAT_EQ(frame->sizeDelta().y, 680.f) << "back to the full frame with a trick line";
    EXPECT_FLOAT_EQ(main->anchoredPosition().y, 24.f);
    if (c.level < 55) {
      EXPECT_EQ(ShownXs({result->buttonMain.get(), result->buttonRestart.get(),
                         result->buttonNext.get()}),
                (std::vector<float>{-260.f, 0.f, 260.f}));
    }
  }
}

}  // namespace
}  // namespace menutest
