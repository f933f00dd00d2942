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
  MenuWorld w(progress);
  ASSERT_TRUE(w.loaded);
  w.ctrl()->ShowLevelPanel();
  LevelPanel* panel = w.levels();
  ASSERT_EQ(panel->levelItems.size(), kLevelTemplateNames.size());
  for (std::size_t i = 0; i < panel->levelItems.size(); ++i) {
    ASSERT_TRUE(panel->levelItems[i]);
    EXPECT_EQ(panel->levelItems[i]->levelId, static_cast<int>(i) + 1);
    ExpectMarks(*panel->levelItems[i], progress);
  }
}

INSTANTIATE_TEST_SUITE_P(Progress, LevelPanelProgress, ::testing::Values(1, 17, 56));

TEST(LevelPanelScreens, SecondShowReusesItemsWithTheNewProgress) {
  MenuWorld w(5);
  ASSERT_TRUE(w.loaded);
  w.ctrl()->ShowLevelPanel();
  LevelItem* first = w.levels()->levelItems[0].get();
  const std::size_t children = w.levels()->gridTsf->childCount();
  w.ctrl()->ShowStartPanel();
  w.ctrl()->SetMaxLevel(9, true);
  w.ctrl()->ShowLevelPanel();
  EXPECT_EQ(w.levels()->levelItems.size(), kLevelTemplateNames.size());
  EXPECT_EQ(w.levels()->levelItems[0].get(), first);
  EXPECT_EQ(w.levels()->gridTsf->childCount(), children);
  ExpectMarks(*w.levels()->levelItems[8], 9);
  ExpectMarks(*w.levels()->levelItems[4], 9);
}

TEST(LevelPanelScreens, ScrollOffsetByProgress) {
  const std::pair<int, float> cases[] = {{1, 0.f},    {30, 0.f},   {31, 110.f}, {34, 110.f},
                                         {35, 220.f}, {39, 220.f}, {40, 330.f}, {56, 660.f}};
  for (auto [progress, offset] : cases)
    EXPECT_FLOAT_EQ(LevelPanel::ScrollOffsetFor(progress), offset) << progress;

  MenuWorld w(35);
  ASSERT_TRUE(w.loaded);
  w.ctrl()->ShowLevelPanel();
  EXPECT_FLOAT_EQ(w.levels()->rectGridTsf->anchoredPosition().y, 220.f);
  EXPECT_FLOAT_EQ(w.levels()->rectGridTsf->anchoredPosition().x, 0.f);
}

TEST(LevelPanelScreens, TapLoadsOpenLevelsOnlyAndMainGoesHome) {
  MenuWorld w(3);
  ASSERT_TRUE(w.loaded);
  w.ctrl()->ShowLevelPanel();
  w.Step();
  w.Click(w.levels()->levelItems[5]->button);  // level 6, locked
  EXPECT_EQ(w.ctrl()->CurLevelId(), 0);
  EXPECT_TRUE(w.levels()->IsShow());
  w.Click(w.levels()->levelItems[1]->button);  // level 2, passed
  EXPECT_EQ(w.ctrl()->CurLevelId(), 2);
  EXPECT_TRUE(w.ctrl()->playPanel->IsShow());
  EXPECT_FALSE(w.levels()->IsShow());
}

TEST(LevelPanelScreens, MoreGamesHiddenOnGooglePlayOnly) {
  for (auto [channel, shown] :
       {std::pair{"GooglePlay", false}, {"TapIO", true}, {"TapTap", true}}) {
    MenuWorld w(1, channel);
    ASSERT_TRUE(w.loaded);
    EXPECT_EQ(MenuWorld::Active(w.levels()->buttonMore), shown) << channel;
  }
}

TEST(LevelPanelScreens, ScreenshotWalkStopsAtTheLastCatalogueLevel) {
  MenuWorld w(8);
  ASSERT_TRUE(w.loaded);
  w.ctrl()->ShowLevelPanel();
  w.ctrl()->levelDatas.resize(8);  // a short catalogue whose last id is 8
  LevelItem* item = w.levels()->levelItems[0].get();
  item->tempLevelId = 7;
  item->GetScreenShotLevel();
  EXPECT_EQ(w.ctrl()->CurLevelId(), 7);
  w.Step(59);
  EXPECT_EQ(w.ctrl()->CurLevelId(), 7);
  w.Step(2);
  EXPECT_EQ(w.ctrl()->CurLevelId(), 8) << "the next level after 2 s";
  EXPECT_FALSE(engine::Scheduler::Current()->IsInvoking(item, LevelItem::kScreenShotInvoke));
  EXPECT_EQ(w.log.Errors(), 0) << "never asked for a level without a record";
}

}  // namespace
}  // namespace menutest
