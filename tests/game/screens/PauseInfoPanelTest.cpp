// Pause and info screens on the real scene: home and replay order around the hide
// hook, the sound switch on both screens, and the info buttons per channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object/RectTransform.h"
#include "engine/widgets/Image.h"
#include "game/screens/ResultPanel.h"
#include "tests/game/screens/MenuScreensWorld.h"

namespace menutest {
namespace {

class PausePanelTest : public ::testing::Test {
 protected:
  // The level is loaded and the pause screen opened before the listeners are added, so each test
  // starts with an empty event list. A failed assert here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(world.loaded);
    world.ctrl()->LoadLevel(3, [ctrl = world.ctrl()] { ctrl->ShowPlayPanel(); });
    world.Step();
    world.pause()->Show();
    world.pause()->EventOnHide.AddListener([this] {
      // Notes whether a level still exists at the moment the hook runs, which lets the tests tell
      // a hide before the release from one after it.
      events.push_back("hide:level=" + std::to_string(world.ctrl()->curGameLevel ? 1 : 0));
    });
    world.ctrl()->levelReleased.Add([this] { events.push_back("released"); });
    world.ctrl()->levelLoaded.Add(
        [this](std::int32_t id, const std::string&) { events.push_back("loaded"); });
  }

  MenuWorld world{3};
  std::vector<std::string> events;
};

// The pause screen does not stop the clock: engine time moves on over ten frames and the state
// stays Game. Closing it neither releases nor reloads the level, so the hook is the only event.
TEST_F(PausePanelTest, ShowKeepsTheLevelRunningAndCloseFiresTheHookOnce) {
  EXPECT_TRUE(world.pause()->IsShow());
  EXPECT_EQ(world.pause()->settingTitleText->text, "Paused");
  const float before = engine::Time::time();
  world.Step(10);
  EXPECT_GT(engine::Time::time(), before);
  EXPECT_EQ(world.ctrl()->gameState, EGameState::Game);
  world.Click(world.pause()->closeBtn);
  EXPECT_FALSE(world.pause()->IsShow());
  EXPECT_EQ(events, (std::vector<std::string>{"hide:level=1"}));
}

// The exact list fixes the order. A release before the hide would put "released" first and leave
// the hook without a level.
TEST_F(PausePanelTest, HomeHidesWhileTheLevelExistsThenReleasesIt) {
  world.Click(world.pause()->homeBtn);
  EXPECT_EQ(events, (std::vector<std::string>{"hide:level=1", "released"}));
  EXPECT_TRUE(world.start()->IsShow());
  EXPECT_FALSE(world.ctrl()->curGameLevel);
}

// Here the hide comes last, so its "level=1" speaks of the level after the restart. Other events,
// such as a release, may come before it without failing the test.
TEST_F(PausePanelTest, ReplayRestartsTheLevelThenHides) {
  world.Click(world.pause()->replayBtn);
  // back() needs an element, so a list that is too short must end the test here.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events.back(), "hide:level=1");
  EXPECT_NE(std::find(events.begin(), events.end(), "loaded"), events.end());
  // Compares the position of "loaded" with that of the last entry, which is the hide, so the load
  // has to come strictly earlier.
  EXPECT_LT(std::find(events.begin(), events.end(), "loaded") - events.begin(),
            static_cast<long>(events.size()) - 1);
  EXPECT_TRUE(world.ctrl()->playPanel->IsShow());
  EXPECT_EQ(world.ctrl()->gameState, EGameState::Game);
  EXPECT_FALSE(world.pause()->IsShow());
}

// The result screen closes a pause screen left open, and runs no hide hook (a level's
// TriggerOnPausePanelHide) for one already closed.
TEST_F(PausePanelTest, TheResultScreenHidesThePauseScreenOnlyWhenShown) {
  // Two cases in one run: a loss while the pause screen is open closes it with a single hook, and
  // a skip after a reload finds it closed already and must not run the hook again.
  world.ctrl()->GameOver(false, false);
  EXPECT_FALSE(world.pause()->IsShow());
  EXPECT_EQ(events, (std::vector<std::string>{"hide:level=1"}));

  world.ctrl()->LoadLevel(3, [ctrl = world.ctrl()] { ctrl->ShowPlayPanel(); });
  world.Step();
  // Drops the events of the reload, so that whatever is in the list afterwards was caused by
  // SkipLevel.
  events.clear();
  world.ctrl()->SkipLevel();
  EXPECT_TRUE(world.ctrl()->resultPanel->IsShow());
  EXPECT_TRUE(events.empty()) << "the hidden pause screen's hook ran";
}

// Both screens: a press switches music and effects off together, the picture follows,
// the choice is stored, a second press restores everything.
TEST_F(PausePanelTest, SoundSwitchTogglesBothAndPersists) {
  // Starts from both switches on, mutes on the pause screen and restores on the info screen. The
  // second press works only if both screens read and write the same stored state.
  SoundManager* sound = SoundManager::Instance();
  ASSERT_TRUE(sound->SoundOpen() && sound->MusicOpen());
  EXPECT_EQ(world.pause()->buttonAudioImage->sprite, world.pause()->spriteAudioOpen);
  world.Click(world.pause()->soundBtn);
  EXPECT_FALSE(sound->SoundOpen());
  EXPECT_FALSE(sound->MusicOpen());
  EXPECT_EQ(world.pause()->buttonAudioImage->sprite, world.pause()->spriteAudioClose);
  auto& prefs = engine::PlayerPrefs::Instance();
  EXPECT_EQ(prefs.GetInt(SoundManager::kSoundKey), SoundManager::SOUND_MUTE);
  EXPECT_EQ(prefs.GetInt(SoundManager::kMusicKey), SoundManager::SOUND_MUTE);

  world.pause()->Hide();
  world.ctrl()->ShowStartPanel();
  world.ctrl()->ShowInfoPanel();
  EXPECT_EQ(world.info()->soundImage->sprite, world.info()->soundCloseSprite)
      << "the info screen reads the same flag";
  world.Click(world.info()->buttonSound);
  EXPECT_TRUE(sound->SoundOpen());
  EXPECT_TRUE(sound->MusicOpen());
  EXPECT_EQ(world.info()->soundImage->sprite, world.info()->soundOpenSprite);
  EXPECT_EQ(prefs.GetInt(SoundManager::kSoundKey), SoundManager::SOUND_OPEN);
  EXPECT_EQ(prefs.GetInt(SoundManager::kMusicKey), SoundManager::SOUND_OPEN);
}

// A button whose address is empty would do nothing: the info, level and result
// screens hide it, on a channel that otherwise offers it.
TEST(LinkButtons, WithAnEmptyAddressAreHidden) {
  // TapTap is used because it offers the group, more-games and agreement buttons when their
  // addresses are set, as the channel cases below show. If one is hidden here, the override is the
  // cause and not the channel. The sound button has no address and stays.
  MenuWorld world(
      1, "TapTap",
      {{"qqGroup", ""}, {"moreGame.TapTap", ""}, {"PrivacyUrl", ""}, {"UserAgreementUrl", ""}});
  ASSERT_TRUE(world.loaded);
  world.ctrl()->ShowInfoPanel();
  world.Step();
  InfoPanel* info = world.info();
  EXPECT_FALSE(MenuWorld::Active(info->buttonQQ));
  EXPECT_FALSE(MenuWorld::Active(info->buttonMore));
  EXPECT_FALSE(MenuWorld::Active(info->yinSiButton));
  EXPECT_FALSE(MenuWorld::Active(info->yongHuButton));
  EXPECT_TRUE(MenuWorld::Active(info->buttonSound));
  EXPECT_FALSE(MenuWorld::Active(world.levels()->buttonMore));

  ResultPanel* result = world.ctrl()->resultPanel.get();
  ASSERT_NE(result, nullptr);
  // Called directly, with no level loaded, since only the choice of buttons is checked.
  result->ShowResult(false);
  world.Step();
  EXPECT_FALSE(MenuWorld::Active(result->buttonQQ));
  // Without a bootstrap there is no catalogue: the promotion item has nothing to show.
  EXPECT_FALSE(result->moreGameItem->activeSelf());
}

// The height is listed for each channel because the three flags do not determine it: TapTap and
// desktop share the same flags but expect 878 and 740, one row apart.
struct ChannelCase {
  const char* channel;
  bool qq, more, agreement;
  const char* privacy;
  float frameHeight;  // 740 for four rows of buttons, 138 more or less for each row more or fewer
};

class InfoPanelChannel : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(InfoPanelChannel, OffersTheButtonsOfTheChannel) {
  const ChannelCase c = GetParam();
  MenuWorld world(1, c.channel);
  ASSERT_TRUE(world.loaded);
  world.ctrl()->ShowInfoPanel();
  world.Step();
  InfoPanel* info = world.info();
  EXPECT_EQ(MenuWorld::Active(info->buttonQQ), c.qq);
  EXPECT_TRUE(MenuWorld::Active(info->buttonSound));
  EXPECT_EQ(MenuWorld::Active(info->buttonMore), c.more);
  // Hidden on all the listed channels, so it needs no field in ChannelCase.
  EXPECT_FALSE(MenuWorld::Active(info->buttonRate));
  EXPECT_TRUE(MenuWorld::Active(info->yinSiButton));
  EXPECT_EQ(MenuWorld::Active(info->yongHuButton), c.agreement);
  EXPECT_EQ(info->titleText->text, "Info");
  EXPECT_EQ(info->yinsiText->text, "Privacy Policy");
  // Reaches the frame as the grandparent of the sound button. Moving that button in the scene
  // would make this measure another object or fail the assert below.
  auto* frame =
      dynamic_cast<engine::RectTransform*>(info->buttonSound->transform()->parent()->parent());
  ASSERT_NE(frame, nullptr);
  EXPECT_FLOAT_EQ(frame->sizeDelta().y, c.frameHeight)
      << "no empty rows at the bottom of the frame";

  world.Click(info->yinSiButton);
  // back() is read next and needs at least one opened address.
  ASSERT_FALSE(engine::Application::openedUrls().empty());
  EXPECT_EQ(engine::Application::openedUrls().back(), c.privacy);
  // Click would invoke a hidden button as well, so the agreement and group buttons are pressed
  // only where the channel offers them.
  if (c.agreement) {
    world.Click(info->yongHuButton);
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://docs.test/agreement");
  }
  if (c.qq) {
    world.Click(info->buttonQQ);
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://docs.test/group");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Channels, InfoPanelChannel,
    ::testing::Values(
        ChannelCase{"GooglePlay", false, false, false, "https://docs.test/privacy_google", 602.f},
        ChannelCase{"TapIO", true, true, false, "https://docs.test/privacy_google", 740.f},
        ChannelCase{"TapTap", true, true, true, "https://docs.test/privacy", 878.f},
        ChannelCase{"desktop", true, true, true, "https://docs.test/privacy", 740.f}));

}  // namespace
}  // namespace menutest
