// The level select on the real scene: markers per progress, item reuse, the scroll
// offset, taps, and the developer screenshot walk ending at the last level.
#include <gtest/gtest.h>

#include "core/LevelCatalogue.h"
#include "engine/time/Scheduler.h"
#include "engine/widgets/Text.h"
#include "tests/game/screens/MenuScreensWorld.h"

namespace menutest {
namespace {

struct Marks {
  bool lock, pass, cur;
  std::string number;
};

Marks MarksOf(const LevelItem& item) {
  return {item.lockObj->activeSelf(), item.passObj->activeSelf(), item.curObj->activeSelf(),
          item.levelText->text};
}

// Exactly one marker is expected per item. With progress 17, level 16 is passed, 17 is current,
// and 18 is locked, shows no number and is not open.
void ExpectMarks(const LevelItem& item, int progress) {
  const int id = item.levelId;
  const Marks m = MarksOf(item);
  const bool locked = id > progress;
  EXPECT_EQ(m.lock, locked) << "level " << id;
  EXPECT_EQ(m.pass, !locked && id < progress) << "level " << id;
  EXPECT_EQ(m.cur, id == progress) << "level " << id;
  EXPECT_EQ(m.number, locked ? "" : std::to_string(id)) << "level " << id;
  EXPECT_EQ(item.isOpen, !locked) << "level " << id;
}

class LevelPanelProgress : public ::testing::TestWithParam<int> {};

TEST_P(LevelPanelProgress, EveryItemShowsItsMarker) {
  const int progress = GetParam();
  MenuWorld world(progress);
  ASSERT_TRUE(world.loaded);
  world.ctrl()->ShowLevelPanel();
  LevelPanel* panel = world.levels();
  ASSERT_EQ(panel->levelItems.size(), kLevelTemplateNames.size());
  for (std::size_t i = 0; i < panel->levelItems.size(); ++i) {
    ASSERT_TRUE(panel->levelItems[i]);
    EXPECT_EQ(panel->levelItems[i]->levelId, static_cast<int>(i) + 1);
    ExpectMarks(*panel->levelItems[i], progress);
  }
}

// Progress 1 has nothing passed and 17 has all three kinds of item. Progress 56 is what winning
// level 55, the last one, leads to, so every id up to 55 shows as passed and none as current.
INSTANTIATE_TEST_SUITE_P(Progress, LevelPanelProgress, ::testing::Values(1, 17, 56));

// The same first pointer and the same child count show that the second call builds nothing new.
// Level 9 goes from locked to current and level 5 from current to passed, so the kept items must
// be refreshed on each show.
TEST(LevelPanelScreens, SecondShowReusesItemsWithTheNewProgress) {
  MenuWorld world(5);
  ASSERT_TRUE(world.loaded);
  world.ctrl()->ShowLevelPanel();
  LevelItem* first = world.levels()->levelItems[0].get();
  const std::size_t children = world.levels()->gridTsf->childCount();
  world.ctrl()->ShowStartPanel();
  world.ctrl()->SetMaxLevel(9, true);
  world.ctrl()->ShowLevelPanel();
  EXPECT_EQ(world.levels()->levelItems.size(), kLevelTemplateNames.size());
  EXPECT_EQ(world.levels()->levelItems[0].get(), first);
  EXPECT_EQ(world.levels()->gridTsf->childCount(), children);
  ExpectMarks(*world.levels()->levelItems[8], 9);
  ExpectMarks(*world.levels()->levelItems[4], 9);
}

// Above 30 the expected values fit 110 * (progress / 5 - 5) in whole-number division: 34 gives 6 -
// 5 = 1 step, 35 gives 2, 56 gives 11 - 5 = 6, or 660. At 30 the same sum would give 110, but 0 is
// expected, so the scrolling starts only past 30.
TEST(LevelPanelScreens, ScrollOffsetByProgress) {
  const std::pair<int, float> cases[] = {{1, 0.f},    {30, 0.f},   {31, 110.f}, {34, 110.f},
                                         {35, 220.f}, {39, 220.f}, {40, 330.f}, {56, 660.f}};
  for (auto [progress, offset] : cases)
    EXPECT_FLOAT_EQ(LevelPanel::ScrollOffsetFor(progress), offset) << progress;

  MenuWorld world(35);
  ASSERT_TRUE(world.loaded);
  world.ctrl()->ShowLevelPanel();
  EXPECT_FLOAT_EQ(world.levels()->rectGridTsf->anchoredPosition().y, 220.f);
  EXPECT_FLOAT_EQ(world.levels()->rectGridTsf->anchoredPosition().x, 0.f);
}

// Click invokes onClick directly, whatever state the button is in, so the refusal of a locked
// level has to come from the code behind the button.
TEST(LevelPanelScreens, TapLoadsOpenLevelsOnlyAndMainGoesHome) {
  MenuWorld world(3);
  ASSERT_TRUE(world.loaded);
  world.ctrl()->ShowLevelPanel();
  world.Step();
  world.Click(world.levels()->levelItems[5]->button);  // level 6, locked
  EXPECT_EQ(world.ctrl()->CurLevelId(), 0);
  EXPECT_TRUE(world.levels()->IsShow());
  world.Click(world.levels()->levelItems[1]->button);  // level 2, passed
  EXPECT_EQ(world.ctrl()->CurLevelId(), 2);
  EXPECT_TRUE(world.ctrl()->playPanel->IsShow());
  EXPECT_FALSE(world.levels()->IsShow());
}

// The panel is never shown here: the button's own active flag is already settled once the scene
// has loaded and run its first three frames.
TEST(LevelPanelScreens, MoreGamesHiddenOnGooglePlayOnly) {
  for (auto [channel, shown] :
       {std::pair{"GooglePlay", false}, {"TapIO", true}, {"TapTap", true}}) {
    MenuWorld world(1, channel);
    ASSERT_TRUE(world.loaded);
    EXPECT_EQ(MenuWorld::Active(world.levels()->buttonMore), shown) << channel;
  }
}

// The walk waits 2 s, or 60 frames, per level. It is still on level 7 after 59 frames and on level
// 8 after 61. With the last id reached, the repeating call must be gone, or it would go on to ask
// for level 9.
TEST(LevelPanelScreens, ScreenshotWalkStopsAtTheLastCatalogueLevel) {
  MenuWorld world(8);
  ASSERT_TRUE(world.loaded);
  world.ctrl()->ShowLevelPanel();
  world.ctrl()->levelDatas.resize(8);  // a short catalogue whose last id is 8
  LevelItem* item = world.levels()->levelItems[0].get();
  item->tempLevelId = 7;
  item->GetScreenShotLevel();
  EXPECT_EQ(world.ctrl()->CurLevelId(), 7);
  world.Step(59);
  EXPECT_EQ(world.ctrl()->CurLevelId(), 7);
  world.Step(2);
  EXPECT_EQ(world.ctrl()->CurLevelId(), 8) << "the next level after 2 s";
  EXPECT_FALSE(engine::Scheduler::Current()->IsInvoking(item, LevelItem::kScreenShotInvoke));
  EXPECT_EQ(world.log.Errors(), 0) << "never asked for a level without a record";
}

}  // namespace
}  // namespace menutest
