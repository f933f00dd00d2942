// The bootstrap: identifier, channel and version suffix, catalogue, store pages,
// installed check and the no-network start.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "app/Main.h"
#include "core/LocalClock.h"
#include "core/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Random.h"
#include "sdk/ServiceWorld.h"
#include "sdk/panels/ThanksUI.h"
#include "sdk/topon/TopOnSDK.h"
#include "sdk/umeng/UmengSDK.h"
#include "studio/Bootstrap.h"

namespace {

using sdktest::ServiceWorld;

// A Main with its fields set before it wakes.
Main* MakeMain(EChannelType channel = EChannelType::None, const std::string& version = "1.0") {
  auto detached = engine::GameObject::CreateDetached("Main");
  Main* main = detached->AddComponent<Main>();
  main->channelType = channel;
  main->showVersion = version;
  main->gameType = EGameType::TrickPath;
  // Adopt hands the object to the scene and wakes Main, so the channel and version are settled
  // when this returns. The scene owns the object from here on and the caller gets a plain pointer.
  engine::GameObject::Adopt(std::move(detached), nullptr);
  return main;
}

// Holds LocalClock at one reading for the length of a scope. The source is global, so the
// destructor has to give it back; the reading is captured by value and does not depend on this
// object.
class FixedClock {
 public:
  explicit FixedClock(DateTime now) {
    LocalClock::SetSource([now] { return now; });
  }
  ~FixedClock() { LocalClock::Reset(); }
};

TEST(Main, IdentifierIsLocalMillisecondsFollowedByADrawUpTo999) {
  ServiceWorld world;
  FixedClock clock({2024, 3, 5, 10, 20, 30, 456});
  engine::Random::Global().Seed(7);
  // A second generator with the same seed gives the same first draw, so the expected suffix is
  // known without using up a draw of the global one. This holds only while the identifier is the
  // first thing drawn after seeding.
  engine::Random probe(7);
  const int draw = probe.Range(0, 1000);

  Main* main = MakeMain();
  world.Step();

  // 2024-03-05 10:20:30 is 1709634030 s after the start of 1970, followed by the 456 ms. The draw
  // is appended as plain text without padding, so the length of the identifier varies.
  EXPECT_EQ(main->utid, "1709634030456" + std::to_string(draw));
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetString(Main::kKeyUserTimeId), main->utid);
  EXPECT_EQ(Main::MillisecondsSince1970({1970, 1, 1, 0, 0, 0, 0}), 0);
  // A time before 1970 counts backwards from zero; it is neither clamped nor wrapped.
  EXPECT_EQ(Main::MillisecondsSince1970({1969, 12, 31, 23, 59, 59, 999}), -1);
}

TEST(Main, StoredIdentifierIsKeptAndNothingIsDrawn) {
  ServiceWorld world;
  engine::PlayerPrefs::Instance().SetString(Main::kKeyUserTimeId, "123456");
  engine::Random::Global().Seed(3);
  Main* main = MakeMain();
  world.Step();
  EXPECT_EQ(main->utid, "123456");
  // A fresh generator with the same seed must still agree with the global one. A draw made by Main
  // would have moved the global one on.
  engine::Random probe(3);
  EXPECT_EQ(engine::Random::Global().Range(0, 1000000), probe.Range(0, 1000000));

  // Unlike the start-up, a reset replaces a stored identifier and writes the new one to the
  // preferences.
  main->ResetUtid();
  EXPECT_NE(main->utid, "123456");
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetString(Main::kKeyUserTimeId), main->utid);
}

// One row: the channel name as reported, the channel it must give, and the suffix added to the
// version.
struct Reported {
  std::string reported;
  EChannelType channel;
  std::string suffix;
};

// GoogleTest finds this overload and labels the case with it. The quotes make the empty name and
// the trailing space visible.
void PrintTo(const Reported& c, std::ostream* os) { *os << '"' << c.reported << '"'; }

class AndroidChannel : public ::testing::TestWithParam<Reported> {};

TEST_P(AndroidChannel, ExactMatchAndNumericSuffix) {
  ServiceWorld world;
  // Starting from GooglePlay shows that an unknown name sets the channel to None and does not keep
  // the old value.
  Main* main = MakeMain(EChannelType::GooglePlay, "1.0");
  // Waking has already added a suffix of its own, so the bare version is put back first.
  main->showVersion = "1.0";
  main->ApplyReportedChannel(GetParam().reported);
  EXPECT_EQ(main->channelType, GetParam().channel);
  EXPECT_EQ(main->showVersion, "1.0" + GetParam().suffix);
}

// Other capitals, a trailing space and an empty name all count as unknown and give None with
// "_13". AppleStore does too, although it is a channel, because it is not among the names accepted
// here.
INSTANTIATE_TEST_SUITE_P(Main, AndroidChannel,
                         ::testing::Values(Reported{"TapTap", EChannelType::TapTap, "_6"},
                                           Reported{"taptap", EChannelType::None, "_13"},
                                           Reported{"TapTap ", EChannelType::None, "_13"},
                                           Reported{"HYKB", EChannelType::HYKB, "_2"},
                                           Reported{"GooglePlay", EChannelType::GooglePlay, "_0"},
                                           Reported{"AppleStore", EChannelType::None, "_13"},
                                           Reported{"", EChannelType::None, "_13"}));

// One row: what the platform bridge reports, the channel set on Main beforehand, and the channel
// and version that must result.
struct Desktop {
  std::string bridgeChannel;
  EChannelType set;
  EChannelType channel;
  std::string version;
};

void PrintTo(const Desktop& c, std::ostream* os) {
  *os << c.bridgeChannel << "/" << ToString(c.set);
}

class DesktopChannel : public ::testing::TestWithParam<Desktop> {};

TEST_P(DesktopChannel, SettingsNameOrSetValueAndLetterSuffix) {
  ServiceWorld world;
  // Has to be set before MakeMain, because Main reads the bridge as it wakes and no step follows.
  world.bridge.reported = GetParam().bridgeChannel;
  Main* main = MakeMain(GetParam().set, "0.1.0");
  EXPECT_EQ(main->channelType, GetParam().channel);
  EXPECT_EQ(main->showVersion, GetParam().version);
  // Keeps the version as it was set, without the channel's letter.
  EXPECT_EQ(main->startShowVersion, "0.1.0");
}

// The name "desktop" is no channel, so the value set on Main stands; a real channel name replaces
// it. AppleStore is accepted on this path, and the suffix is a letter, not a number.
INSTANTIATE_TEST_SUITE_P(
    Main, DesktopChannel,
    ::testing::Values(Desktop{"desktop", EChannelType::None, EChannelType::None, "0.1.0_N"},
                      Desktop{"desktop", EChannelType::TapTap, EChannelType::TapTap, "0.1.0_T"},
                      Desktop{"HYKB", EChannelType::None, EChannelType::HYKB, "0.1.0_H"},
                      Desktop{"AppleStore", EChannelType::None, EChannelType::AppleStore,
                              "0.1.0_A"}));

// The parameter is a channel with the number of catalogue entries expected for it.
class Catalogue : public ::testing::TestWithParam<std::pair<EChannelType, std::size_t>> {};

TEST_P(Catalogue, ThirtyEntriesAndOneMoreOnTheAppStore) {
  ServiceWorld world;
  Main* main = MakeMain(GetParam().first);
  world.Step();
  ASSERT_EQ(main->quorGameDataList.size(), GetParam().second);
  std::set<EGameType> titles;
  for (const QuorGameData& data : main->quorGameDataList) {
    titles.insert(data.gameType);
    EXPECT_FALSE(data.name.empty());
    EXPECT_TRUE(data.imagePath.empty());
    EXPECT_NE(data.androidUrl.find(".example.com/"), std::string::npos);
  }
  // The set drops repeats, so it is as large as the list only if no title is listed twice.
  EXPECT_EQ(titles.size(), GetParam().second);
  // Lumen is the one extra entry: it makes the 31 on the App Store and is absent from the 30
  // elsewhere.
  EXPECT_EQ(main->GetQuorGameData(EGameType::Lumen) != nullptr,
            GetParam().first == EChannelType::AppleStore);
}

INSTANTIATE_TEST_SUITE_P(Main, Catalogue,
                         ::testing::Values(std::pair{EChannelType::AppleStore, std::size_t{31}},
                                           std::pair{EChannelType::GooglePlay, std::size_t{30}},
                                           std::pair{EChannelType::TapTap, std::size_t{30}},
                                           std::pair{EChannelType::None, std::size_t{30}}));

struct Store {
  EChannelType channel;
  bool isKB;
  // A pointer to member names the address field that must be opened, so the rows need not repeat
  // any address.
  std::string QuorGameData::*page;
};

void PrintTo(const Store& c, std::ostream* os) {
  *os << ToString(c.channel) << (c.isKB ? " KB" : "");
}

class StorePage : public ::testing::TestWithParam<Store> {};

TEST_P(StorePage, ChosenByChannel) {
  ServiceWorld world;
  Main* main = MakeMain(GetParam().channel);
  world.Step();
  main->OpenCurGameOnMarket(GetParam().isKB);
  ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
  const QuorGameData* data = main->GetQuorGameData(EGameType::TrickPath);
  // The expected address is read from the catalogue entry through the row's member pointer.
  EXPECT_EQ(engine::Application::openedUrls()[0], (*data).*(GetParam().page));
  EXPECT_EQ(main->curGameData, *data);
}

// The isKB flag sends TapTap to the 3839 page but makes no difference on GooglePlay. A Main
// without a channel falls back to the TapTap page.
INSTANTIATE_TEST_SUITE_P(
    Main, StorePage,
    ::testing::Values(Store{EChannelType::GooglePlay, false, &QuorGameData::androidUrl},
                      Store{EChannelType::GooglePlay, true, &QuorGameData::androidUrl},
                      Store{EChannelType::HYKB, false, &QuorGameData::android_3839_URL},
                      Store{EChannelType::TapTap, true, &QuorGameData::android_3839_URL},
                      Store{EChannelType::CoolApk, false, &QuorGameData::android_COOL_URL},
                      Store{EChannelType::Game4399, false, &QuorGameData::android_4399_URL},
                      Store{EChannelType::TapTap, false, &QuorGameData::android_TAP_URL},
                      Store{EChannelType::None, false, &QuorGameData::android_TAP_URL}));

TEST(Main, MissingEntryLogsAndOpensNothing) {
  ServiceWorld world;
  sdktest::LogLines log;
  Main* main = MakeMain();
  // A catalogue lookup can give nullptr, as it does for Lumen outside the App Store, so opening
  // has to cope with one.
  main->OpenGameOnMarket(nullptr, false);
  EXPECT_TRUE(log.Has("data is null"));
  EXPECT_TRUE(engine::Application::openedUrls().empty());
}

TEST(Main, RandomOtherTitleNeverTheCurrentAndNoneWhenThereIsNoOther) {
  ServiceWorld world;
  Main* main = MakeMain();
  world.Step();
  // The pick is random, so it is repeated: a single draw would seldom hit the current title among
  // thirty entries.
  for (int i = 0; i < 50; ++i) {
    const QuorGameData* pick = main->GetRandomQuorGameData();
    ASSERT_NE(pick, nullptr);
    EXPECT_NE(pick->gameType, EGameType::TrickPath);
  }
  // Taken as a copy, because the list it was looked up from is replaced on the next line.
  QuorGameData only = *main->GetQuorGameData(EGameType::TrickPath);
  // The list is not empty but holds only the current title, twice. The pick must end with nullptr
  // here and not go on drawing.
  main->quorGameDataList = {only, only};
  EXPECT_EQ(main->GetRandomQuorGameData(), nullptr);
}

TEST(Main, RandomAdTitleMissingFromTheCatalogueIsNone) {
  ServiceWorld world;
  Main* main = MakeMain();
  world.Step();
  // The ad list holds only titles and the data comes from the catalogue. Without the App Store
  // channel Lumen has no entry there, so the pick finds nothing.
  main->adGameList = {EGameType::Lumen};  // App Store only
  EXPECT_EQ(main->GetRandomAdGameData(), nullptr);
  main->adGameList = {EGameType::Dorvin};
  ASSERT_NE(main->GetRandomAdGameData(), nullptr);
  // With one title in the list the random choice is certain, so a second call may be compared with
  // the first.
  EXPECT_EQ(main->GetRandomAdGameData()->gameType, EGameType::Dorvin);
}

TEST(Main, InstalledCheckAsksTheBridgeExceptInDevelopmentMode) {
  {
    // Scoped, so that the first world is gone before the second is set up with other settings.
    ServiceWorld world;
    world.bridge.packages = {"com.quorgame.brimble"};
    Main* main = MakeMain();
    EXPECT_TRUE(main->CheckInstall("com.quorgame.brimble"));
    EXPECT_FALSE(main->CheckInstall("com.quorgame.caskel"));
  }
  ServiceWorld dev([](engine::PlatformSettings& s) { s.developmentMode = true; });
  dev.bridge.packages = {"com.quorgame.brimble"};
  // The bridge does list this package, so false can only come from development mode.
  EXPECT_FALSE(MakeMain()->CheckInstall("com.quorgame.brimble"));
}

TEST(Main, EnterCountAddsOneEachTime) {
  ServiceWorld world;
  engine::PlayerPrefs::Instance().SetInt(Main::kKeyEnterGameNumber, 4);
  Main* main = MakeMain();
  // The stored 4 does not show yet. The first SetEnterGameNumber takes it up and makes it 5, the
  // second makes it 6, and the result is written back.
  EXPECT_EQ(main->EnterGameNumber(), 0);
  main->SetEnterGameNumber();
  main->SetEnterGameNumber();
  EXPECT_EQ(main->EnterGameNumber(), 6);
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt(Main::kKeyEnterGameNumber), 6);
}

struct Offline {
  engine::SystemLanguage language;
  std::string text, button;
  std::string stored = "";  // the player's choice under "systemLanguage", if any
};

void PrintTo(const Offline& c, std::ostream* os) { *os << c.button; }

// Each case runs a start without network and gives the box's expected text and button for one
// language.
class NoNetwork : public ::testing::TestWithParam<Offline> {};

// The box's button quits on a phone; on a desktop it closes and the game goes on
// without outside services.
TEST_P(NoNetwork, BoxInThePlayersLanguageWhoseButtonGoesOnOfflineOnDesktop) {
  ServiceWorld world([](engine::PlatformSettings& s) {
    s.offline = true;
    s.language = GetParam().language;
  });
  // Stored before Main exists, because the choice must win over the device's language: the last
  // row has an English device and a stored "Spanish".
  if (!GetParam().stored.empty())
    engine::PlayerPrefs::Instance().SetString(Localization::kLanguageKey, GetParam().stored);
  Main* main = MakeMain();
  world.Step();
  ASSERT_EQ(world.dialogs.boxes.size(), 1u);
  EXPECT_EQ(world.dialogs.boxes[0].text, GetParam().text);
  EXPECT_EQ(world.dialogs.boxes[0].button, GetParam().button);
  // The services count as off either way, with no hub in the scene or with one that was not
  // initialised.
  SDKManagerV2* hub = engine::SceneManager::Current().FindObjectOfType<SDKManagerV2>(true);
  EXPECT_TRUE(hub == nullptr || !hub->sdkInitialised());
  // Calls what a press of the box's button would call. The services must stay off afterwards as
  // well.
  world.dialogs.boxes[0].onButton();
  world.Step();
  EXPECT_FALSE(engine::Application::quitRequested());
  EXPECT_TRUE(hub == nullptr || !hub->sdkInitialised());
  (void)main;
}

// Traditional Chinese has its own text but shares the button's label with Chinese.
INSTANTIATE_TEST_SUITE_P(
    Main, NoNetwork,
    ::testing::Values(
        Offline{engine::SystemLanguage::English,
                "No network connection. Please check your network and try again.", "OK"},
        Offline{engine::SystemLanguage::Chinese, "网络连接失败,请检查网络后重试!!!", "好的"},
        Offline{engine::SystemLanguage::ChineseTraditional, "網路連線失敗,請檢查網路後重試!!!",
                "好的"},
        Offline{engine::SystemLanguage::English,
                "No hay conexión a la red. Revisa tu conexión y vuelve a intentarlo.", "Vale",
                "Spanish"}));

// A file that was never created cannot be opened, so the first getline fails and the count is 0.
// No file and an empty file therefore both count as nothing recorded.
std::size_t AnalyticsLines(const ServiceWorld& world) {
  std::ifstream in(world.dataDir() / SimAnalytics::kFileName);
  std::size_t n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

// Without network nothing is started, requested or recorded for the run: the ad
// operations reach no network (none was started), analytics writes no line, and a
// hint's video is the thanks letter. The box waits for the player's scene.
TEST(Main, OfflineNothingIsRequestedOrRecordedAndTheBoxWaitsForThePlayersScene) {
  ServiceWorld world([](engine::PlatformSettings& s) { s.offline = true; });
  sdktest::AdRequests requests;
  auto tpl = engine::Resources::Load<engine::Template>("SDK/SDKManagerV2");
  SDKManagerV2* hub = tpl->Instantiate()->GetComponent<SDKManagerV2>();
  // Both services are switched on, so the silence checked below is due to the network and not to a
  // disabled service.
  hub->TopOn = hub->Umeng = true;
  Main* main = MakeMain();
  main->consentScene = "Game";  // not the scene this test runs in
  world.Step();
  EXPECT_TRUE(world.dialogs.boxes.empty()) << "no box outside the player's scene";
  EXPECT_TRUE(main->noNetworkBoxPending());
  // With no scene named, the wait for a particular one falls away and the box comes up on the next
  // step.
  main->consentScene.clear();
  world.Step();
  EXPECT_EQ(world.dialogs.boxes.size(), 1u);

  // Loading and showing are both tried, along with three analytics calls, since each could reach a
  // service by its own path.
  hub->LoadInterAd();
  hub->LoadRewardVideo();
  hub->ShowInterAd();
  int rewards = 0;
  hub->ShowRewardVideo([&rewards] { ++rewards; });
  UmengSDK::StartLevel("1");
  UmengSDK::FinishLevel("1");
  UmengSDK::Event("share");
  world.Step(5);
  EXPECT_FALSE(hub->sdkInitialised());
  EXPECT_TRUE(requests.seen.empty()) << "no ad request exists";
  EXPECT_FALSE(SimAdNetwork::Instance().IsLoading(hub->topOnSDK->rewardVideo->placementId));
  EXPECT_EQ(world.shownAd(), nullptr);
  EXPECT_EQ(AnalyticsLines(world), 0u) << "nothing recorded";
  // The letter's panel must exist before it can be asked whether it shows, hence an assertion that
  // stops the test.
  ASSERT_NE(hub->thanksUI.get(), nullptr);
  EXPECT_TRUE(hub->thanksUI->IsShow()) << "the hint comes through the thanks letter";
}

TEST(Main, WithNetworkTheServicesStartOnce) {
  ServiceWorld world;
  MakeMain();
  world.Step();
  // This test places no hub itself; start-up must have brought one in and initialised it.
  SDKManagerV2* hub = engine::SceneManager::Current().FindObjectOfType<SDKManagerV2>(true);
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->sdkInitialised());
  EXPECT_TRUE(world.dialogs.boxes.empty());
}

TEST(Main, DocumentAddressesComeFromSettingsWithPlaceholderDefaults) {
  ServiceWorld world([](engine::PlatformSettings& s) {
    // Only one key is configured, so the same run shows a configured address and a default side by
    // side.
    s.urls["UserAgreementUrl"] = "https://docs.example.org/ua";
  });
  sdktest::LogLines log;
  // The channel matters here: on GooglePlay the privacy call opens the English document.
  Main* main = MakeMain(EChannelType::GooglePlay);
  main->OpenPrivacy();
  main->OpenUserAgreement();
  main->OpenPrivacyOzoGame();  // a partner's document: no default
  main->OpenAgeTip();          // no notice for this title
  const auto& opened = engine::Application::openedUrls();
  // Four calls but two openings: an address that is empty leaves no entry in the list, so the two
  // that exist follow each other.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "https://quorgame.example.com/privacy_en.html");
  EXPECT_EQ(opened[1], "https://docs.example.org/ua");
  EXPECT_TRUE(log.Has("暂未设置适龄提示URL，，请设置"));
}

// What the layers below app/ see of Main: its settled channel, title, flag, version
// and identifier, found even while its object is inactive, and nothing without it.
TEST(Main, OthersReachItAsTheBootstrap) {
  ServiceWorld world;
  // Before any Main exists the answer is nullptr, so callers have to check for it.
  EXPECT_EQ(Bootstrap::Current(), nullptr);

  Main* main = MakeMain(EChannelType::TapTap, "2.0");
  main->isDebug = false;
  world.Step();
  // Switched off only after a step, when the start-up has run and the values are settled.
  main->gameObject()->SetActive(false);

  Bootstrap* seen = Bootstrap::Current();
  ASSERT_EQ(seen, static_cast<Bootstrap*>(main));
  EXPECT_EQ(seen->Channel(), EChannelType::TapTap);
  EXPECT_EQ(seen->Title(), EGameType::TrickPath);
  EXPECT_FALSE(seen->Debug());
  // Compared with Main's field and not with "2.0", because waking adds the channel's suffix.
  EXPECT_EQ(seen->Version(), main->showVersion);
  EXPECT_EQ(seen->Identifier(), main->identifier);
}

}  // namespace
