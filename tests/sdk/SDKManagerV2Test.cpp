// The hub: which network serves, the thanks-letter rhythm and its bypasses, and the
// reward path through the TopOn adapter and the desktop network.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UiRaycaster.h"
#include "sdk/IAdNetwork.h"
#include "sdk/ServiceWorld.h"
#include "sdk/panels/ThanksUI.h"
#include "sdk/sim/SimAdNetwork.h"
#include "sdk/topon/TopOnSDK.h"
#include "sdk/umeng/UmengSDK.h"

namespace {

using sdktest::AdRequests;
using sdktest::ServiceWorld;

// A network that records calls and keeps the last reward callback.
class FakeNetwork : public engine::Behaviour, public IAdNetwork {
 public:
  std::string name = "Fake";
  std::vector<std::string> calls;
  // Kept and not run, so a showing pays only if the test calls GrantReward. A test that leaves it
  // alone plays an advertisement closed early.
  RewardVideoCallBack pending;
  std::string AdNetworkName() const override { return name; }
  void LoadRewardVideo() override { calls.push_back("LoadRewardVideo"); }
  void ShowRewardVideo(RewardVideoCallBack callBack) override {
    calls.push_back("ShowRewardVideo");
    pending = std::move(callBack);
  }
  void LoadInterAd() override { calls.push_back("LoadInterAd"); }
  void ShowInterAd() override { calls.push_back("ShowInterAd"); }
  // Does nothing before the first ShowRewardVideo. The callback is not cleared, so a second call
  // would run it again.
  void GrantReward() {
    if (pending) pending();
  }
};

FakeNetwork* AddFake(const std::string& name) {
  auto* fake = engine::GameObject::Create(name)->AddComponent<FakeNetwork>();
  fake->name = name;
  return fake;
}

// The order matters: the expected request and call lists are compared element by element in this
// same sequence.
void AllFourOperations(SDKManagerV2& hub) {
  hub.LoadInterAd();
  hub.ShowInterAd();
  hub.LoadRewardVideo();
  hub.ShowRewardVideo([] {});
}

// network is the label expected after the slash in each request. The call lists cover the two
// fakes and stay empty for one that does not serve.
struct ServingCase {
  bool admob, topOn, tapAdn;
  std::string network;
  std::vector<std::string> admobCalls, tapAdnCalls;
};

void PrintTo(const ServingCase& c, std::ostream* os) {
  *os << c.admob << c.topOn << c.tapAdn << " " << c.network;
}

class ServingOrder : public ::testing::TestWithParam<ServingCase> {};

TEST_P(ServingOrder, FirstSwitchedOnNetworkServesEveryOperation) {
  const ServingCase& c = GetParam();
  ServiceWorld world;
  SDKManagerV2* hub = world.MakeHub(false, false);
  ASSERT_NE(hub, nullptr);
  FakeNetwork* admob = AddFake("Admob");
  // This fake calls itself TapAd while the requests are expected to read tapAdn, so that label
  // does not come from AdNetworkName.
  FakeNetwork* tapAdn = AddFake("TapAd");
  hub->admobSDK.Reset(admob);
  hub->tapAdnSDK.Reset(tapAdn);
  hub->Admob = c.admob;
  hub->TopOn = c.topOn;
  hub->tapAdn = c.tapAdn;
  AdRequests requests;

  AllFourOperations(*hub);

  std::vector<std::string> expected = {"LoadInterAd/" + c.network, "ShowInterAd/" + c.network,
                                       "LoadRewardVideo/" + c.network,
                                       "ShowRewardVideo/" + c.network};
  EXPECT_EQ(requests.seen, expected);
  EXPECT_EQ(admob->calls, c.admobCalls);
  EXPECT_EQ(tapAdn->calls, c.tapAdnCalls);
  TopOnSDK* topOn = hub->topOnSDK.get();
  ASSERT_NE(topOn, nullptr);
  // TopOn is the real adapter and records no calls, so its turn is read from the desktop network:
  // its rewarded placement is loading only if the requests went there. No frame is stepped in
  // between, so the load cannot have finished yet.
  EXPECT_EQ(SimAdNetwork::Instance().IsLoading(topOn->rewardVideo->placementId),
            c.network == "TopOn");
}

const std::vector<std::string> kAll = {"LoadInterAd", "ShowInterAd", "LoadRewardVideo",
                                       "ShowRewardVideo"};
// When tapAdn serves, ShowInterAd is still reported as a request but never reaches the network, so
// this list has three calls against four requests.
const std::vector<std::string> kNoShowInter = {"LoadInterAd", "LoadRewardVideo", "ShowRewardVideo"};

// The rows fix the precedence Admob, TopOn, tapAdn: with all three on, Admob takes everything and
// the others see no call. With none on, the four requests are still reported, under the label
// None.
INSTANTIATE_TEST_SUITE_P(SDKManagerV2, ServingOrder,
                         ::testing::Values(ServingCase{true, false, false, "Admob", kAll, {}},
                                           ServingCase{true, false, true, "Admob", kAll, {}},
                                           ServingCase{false, true, false, "TopOn", {}, {}},
                                           ServingCase{true, true, false, "Admob", kAll, {}},
                                           ServingCase{false, true, true, "TopOn", {}, {}},
                                           ServingCase{true, true, true, "Admob", kAll, {}},
                                           ServingCase{
                                               false, false, true, "tapAdn", {}, kNoShowInter},
                                           ServingCase{false, false, false, "None", {}, {}}));

// Thanks-letter decisions, with a synchronous fake network serving the ads.
struct ThanksCase {
  bool useThanks;
  // The letter is due once curShowAdCount has reached this number.
  int thankShowAdCount;
  int curShowAdCount;
  bool notUseThanks;
  bool letter;
  // Drops to 0 only when the letter is shown. An advertisement leaves it alone at this point,
  // because asking for one does not count until it pays.
  int countAfterRequest;
};

void PrintTo(const ThanksCase& c, std::ostream* os) {
  *os << "use " << c.useThanks << " every " << c.thankShowAdCount << " at " << c.curShowAdCount
      << " bypass " << c.notUseThanks;
}

class ThanksDecision : public ::testing::TestWithParam<ThanksCase> {};

// With the letter on, a limit of 2 and a count of 2, the request shows the letter, leaves the
// network without a call and resets the count to 0. The same numbers with the bypass make one
// network call and keep the 2.
TEST_P(ThanksDecision, LetterOrAdvertisement) {
  const ThanksCase& c = GetParam();
  ServiceWorld world;
  SDKManagerV2* hub = world.MakeHub(false, false);
  FakeNetwork* admob = AddFake("Admob");
  hub->admobSDK.Reset(admob);
  hub->Admob = true;
  hub->useThanks = c.useThanks;
  hub->thankShowAdCount = c.thankShowAdCount;
  hub->curShowAdCount = c.curShowAdCount;
  int rewards = 0;

  hub->ShowRewardVideo([&] { ++rewards; }, c.notUseThanks);

  ThanksUI* letter = engine::SceneManager::Current().FindObjectOfType<ThanksUI>(true);
  EXPECT_EQ(letter != nullptr && letter->IsShow(), c.letter);
  EXPECT_EQ(admob->calls.size(), c.letter ? 0u : 1u);
  EXPECT_EQ(hub->curShowAdCount, c.countAfterRequest);
  // Neither path pays during the request itself: the fake holds on to the callback, and the letter
  // waits for a button.
  EXPECT_EQ(rewards, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SDKManagerV2, ThanksDecision,
    ::testing::Values(ThanksCase{false, 2, 5, false, false, 5},  // off: always the network
                      ThanksCase{true, 2, 1, false, false, 1},   // not reached yet
                      ThanksCase{true, 2, 2, false, true, 0},    // reached: letter, reset
                      ThanksCase{true, 2, 2, true, false, 2},    // bypass keeps the count
                      ThanksCase{true, 0, 0, false, true, 0}));  // 0: every request

// The count has to rise with the reward and not with the request. The second request replaces the
// callback kept from the first, so GrantReward pays just the second showing: one reward and a
// count of 1 after two requests.
TEST(SDKManagerV2, RewardsCountOnlyWhenTheAdvertisementGrantsThem) {
  ServiceWorld world;
  SDKManagerV2* hub = world.MakeHub(false, false, true);
  FakeNetwork* admob = AddFake("Admob");
  hub->admobSDK.Reset(admob);
  hub->Admob = true;
  int rewards = 0;

  hub->ShowRewardVideo([&] { ++rewards; });  // closed early: no reward, no count
  EXPECT_EQ(hub->curShowAdCount, 0);
  hub->ShowRewardVideo([&] { ++rewards; });
  admob->GrantReward();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(hub->curShowAdCount, 1);
}

// The whole road on desktop: TopOn serving with the desktop network, ad, ad, letter.
class HubRoad : public ::testing::Test {
 protected:
  // The work is done here and not in a constructor because ASSERT macros return from the function,
  // which a constructor does not allow. A fatal failure here also keeps the test body from
  // running.
  void SetUp() override {
    hub = world.MakeHub(true, false, true);
    ASSERT_NE(hub, nullptr);
  }
  void LoadUntilReady() {
    hub->LoadRewardVideo();
    // The load is counted in frames; two more than loadFrames leave a margin for it to finish.
    world.Step(SimAdNetwork::Instance().settings().loadFrames + 2);
  }
  // Steps just past the countdown, so the reward is earned before Close, which is when it is paid.
  // A failed ASSERT leaves only this helper, and the calling test carries on.
  void WatchToTheEnd() {
    ASSERT_NE(world.shownAd(), nullptr);
    world.StepSeconds(SimAdNetwork::Instance().settings().rewardSeconds + 0.1f);
    ASSERT_TRUE(world.shownAd()->Close());
    world.Step(2);
  }
  ServiceWorld world;
  SDKManagerV2* hub = nullptr;
  int rewards = 0;
};

// The two paid advertisements bring the count to 2, so the third request gives the letter and sets
// it back to 0. The fourth request is then an advertisement again.
TEST_F(HubRoad, AdAdThenThanksLetterThenAdAgain) {
  AdRequests requests;
  for (int i = 0; i < 2; ++i) {
    LoadUntilReady();
    hub->ShowRewardVideo([this] { ++rewards; });
    WatchToTheEnd();
    EXPECT_EQ(rewards, i + 1);
  }
  // Nothing is loaded first, because the letter needs no advertisement to be ready.
  hub->ShowRewardVideo([this] { ++rewards; });
  EXPECT_EQ(world.shownAd(), nullptr);
  world.Step();
  ThanksUI* letter = hub->thanksUI.get();
  ASSERT_NE(letter, nullptr);
  ASSERT_TRUE(letter->IsShow());
  // The letter pays through its own button. That gives the third reward and hides the letter,
  // without adding to the count.
  letter->getRewardBtn->Press();
  EXPECT_EQ(rewards, 3);
  EXPECT_FALSE(letter->IsShow());
  EXPECT_EQ(hub->curShowAdCount, 0);

  LoadUntilReady();
  hub->ShowRewardVideo([this] { ++rewards; });
  EXPECT_NE(world.shownAd(), nullptr);

  std::vector<std::string> shows;
  for (const auto& r : requests.seen) {
    // rfind with position 0 matches only at the start of the string, so this keeps the Show
    // entries and drops the load requests.
    if (r.rfind("Show", 0) == 0) shows.push_back(r);
  }
  EXPECT_EQ(shows, (std::vector<std::string>{"ShowRewardVideo/TopOn", "ShowRewardVideo/TopOn",
                                             "ShowThanks/ThanksUI", "ShowRewardVideo/TopOn"}));
}

TEST_F(HubRoad, EarlyCloseGivesNothingAndDoesNotCount) {
  LoadUntilReady();
  hub->ShowRewardVideo([this] { ++rewards; });
  world.StepSeconds(0.5f);  // before the countdown ends
  ASSERT_NE(world.shownAd(), nullptr);
  ASSERT_TRUE(world.shownAd()->Close());
  world.Step(3);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(hub->curShowAdCount, 0);
  EXPECT_EQ(world.shownAd(), nullptr);

  // A rewarded showing after an unrewarded one pays once; the next unrewarded one nothing.
  LoadUntilReady();
  hub->ShowRewardVideo([this] { ++rewards; });
  WatchToTheEnd();
  LoadUntilReady();
  hub->ShowRewardVideo([this] { ++rewards; });
  world.Step(2);
  world.shownAd()->Close();
  world.Step(3);
  EXPECT_EQ(rewards, 1);
  // Three showings were opened and only the middle one was watched to its reward, so both the
  // rewards and the count stand at 1.
  EXPECT_EQ(hub->curShowAdCount, 1);
}

TEST_F(HubRoad, ShowWithNothingLoadedStartsALoadAndShowsTheFlyTip) {
  hub->ShowRewardVideo([this] { ++rewards; });
  EXPECT_EQ(world.shownAd(), nullptr);
  ASSERT_EQ(world.dialogs.flyTips.size(), 1u);
  EXPECT_EQ(world.dialogs.flyTips[0],
            (std::pair<std::string, float>{"The ad isn't ready yet. Try again in a moment.", 2.f}));
  EXPECT_TRUE(SimAdNetwork::Instance().IsLoading(hub->topOnSDK->rewardVideo->placementId));
  // The request that found nothing loaded is over. Its callback must not be paid later, even while
  // the load it started goes on.
  world.Step(10);
  EXPECT_EQ(rewards, 0);
}

TEST_F(HubRoad, InterstitialClosesOnlyAfterItsWait) {
  hub->LoadInterAd();
  world.Step(SimAdNetwork::Instance().settings().loadFrames + 2);
  hub->ShowInterAd();
  SimAdOverlay* ad = world.shownAd();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->format, SimAdFormat::Interstitial);
  world.Step(3);
  EXPECT_FALSE(ad->closeButton->gameObject()->activeSelf());
  // Close refuses by itself during the wait, so hiding the button is not the only thing that holds
  // the advertisement open.
  EXPECT_FALSE(ad->Close());
  world.StepSeconds(SimAdNetwork::Instance().settings().interCloseSeconds);
  EXPECT_TRUE(ad->closeButton->gameObject()->activeSelf());
  ad->closeButton->Press();
  world.Step();
  EXPECT_EQ(world.shownAd(), nullptr);
}

TEST_F(HubRoad, AFullScreenAdPausesTheGameAndNoInterstitialOpensOverIt) {
  LoadUntilReady();
  // Both formats are loaded before the video opens, so the interstitial is kept back by the video
  // and not by having nothing to show.
  hub->LoadInterAd();
  world.Step(SimAdNetwork::Instance().settings().loadFrames + 2);
  EXPECT_FALSE(engine::Time::paused());
  hub->ShowRewardVideo([this] { ++rewards; });
  SimAdOverlay* rewarded = world.shownAd();
  ASSERT_NE(rewarded, nullptr);
  EXPECT_TRUE(engine::Time::paused());
  const double gameTime = engine::Time::time();
  hub->ShowInterAd();
  EXPECT_EQ(world.shownAd(), rewarded) << "the interstitial does not open over the video";
  world.StepSeconds(SimAdNetwork::Instance().settings().rewardSeconds + 0.1f);
  // The countdown ran to its end while game time stood still, so it must not depend on game time,
  // or a paused game could never earn the reward.
  EXPECT_EQ(engine::Time::time(), gameTime) << "game time stood behind the ad";
  ASSERT_TRUE(rewarded->Close());
  // Checked before any further step: Close itself lifts the pause and does not leave it to a later
  // frame.
  EXPECT_FALSE(engine::Time::paused());
  world.Step(2);
  EXPECT_GT(engine::Time::time(), gameTime);
  EXPECT_EQ(rewards, 1);
}

// Two watched advertisements make the letter due. It has to hold the game as an advertisement
// would, and closing it without taking the reward must release the pause at once.
TEST_F(HubRoad, TheThanksLetterStandingInForAnAdPausesUntilItCloses) {
  for (int i = 0; i < 2; ++i) {
    LoadUntilReady();
    hub->ShowRewardVideo([this] { ++rewards; });
    WatchToTheEnd();
  }
  hub->ShowRewardVideo([this] { ++rewards; });
  world.Step();
  ThanksUI* letter = hub->thanksUI.get();
  ASSERT_TRUE(letter && letter->IsShow());
  EXPECT_TRUE(engine::Time::paused());
  hub->ShowInterAd();
  EXPECT_EQ(world.shownAd(), nullptr);
  letter->closeBtn->Press();
  EXPECT_FALSE(engine::Time::paused());
}

TEST_F(HubRoad, OverlayBlocksThePointerUnderneath) {
  LoadUntilReady();
  hub->ShowRewardVideo([] {});
  world.Step();
  auto hits = engine::UiRaycaster::RaycastAll(glm::vec2(960, 540));
  ASSERT_FALSE(hits.empty());
  // The first hit is the topmost one. The backdrop has to take it, or a press beside the buttons
  // would reach the game below.
  EXPECT_EQ(hits.front().gameObject->name(), "Backdrop");
}

TEST(SDKManagerV2, InitSdkRunsOnce) {
  ServiceWorld world;
  sdktest::LogLines log;
  SDKManagerV2* hub = world.MakeHub(true, false);
  // MakeHub has already initialised the hub, so this is the second run and must return without
  // logging the start line again.
  hub->InitSdk();
  int starts = 0;
  for (const auto& [level, l] : log.lines) starts += l == "初始化 sdk manager v2";
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(hub->topOnSDK->gameObject()->activeSelf());
  // A service that is switched off still has its object, but the object stays inactive.
  EXPECT_FALSE(hub->umengSDK->gameObject()->activeSelf());
}

}  // namespace
