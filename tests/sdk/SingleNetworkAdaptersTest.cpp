// The Admob and TapAd adapters over the desktop network, switched on alone through
// the hub: the reward rule, threaded loads, failures in a row, and the default and
// test ids when the record leaves them empty.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/data/Template.h"
#include "sdk/ServiceWorld.h"
#include "sdk/admob/AdmobSDK.h"
#include "sdk/sim/SimAdNetwork.h"
#include "sdk/sim/SimAdOverlay.h"
#include "sdk/tapadn/TapAdn.h"
#include "sdk/topon/TopOnSDK.h"

namespace {

using sdktest::ServiceWorld;

// The one network a case switches on. NameOf spells it as the hub's ServingNetwork reports it,
// with tapAdn starting in lower case.
enum class Net { Admob, TapAd };

std::string NameOf(Net net) { return net == Net::Admob ? "Admob" : "tapAdn"; }

// GoogleTest finds this overload through the argument's type and prints the network's name for a
// parameter instead of its raw bytes.
void PrintTo(Net net, std::ostream* os) { *os << NameOf(net); }

// The shipped hub with only `net` switched on, started as Main starts it.
SDKManagerV2* StartHub(ServiceWorld& world, Net net, bool admobTest = false) {
  // Instantiates the template here instead of using MakeHub, which leaves the Admob and tapAdn
  // switches as the template has them. The result is null if the template or the component is
  // missing.
  auto tpl = engine::Resources::Load<engine::Template>("SDK/SDKManagerV2");
  engine::GameObject* made = tpl ? tpl->Instantiate() : nullptr;
  SDKManagerV2* hub = made ? made->GetComponent<SDKManagerV2>() : nullptr;
  if (!hub) return nullptr;
  hub->TopOn = false;
  hub->Umeng = false;
  hub->useThanks = false;
  hub->Admob = net == Net::Admob;
  hub->AdmobTest = admobTest;
  hub->tapAdn = net == Net::TapAd;
  // InitSdk comes after every switch is set, and the step that follows lets the adapter start
  // before a load is requested.
  hub->InitSdk();
  world.Step();
  return hub;
}

// Requests a video and returns once its result has been delivered. Joining the workers first means
// a threaded load has finished before frames are counted; the steps then cover a frame-counted
// load with two to spare, 3 + 2 = 5 frames under FastAds.
void LoadRewarded(ServiceWorld& world, SDKManagerV2& hub) {
  hub.LoadRewardVideo();
  SimAdNetwork::Instance().JoinWorkers();
  world.Step(SimAdNetwork::Instance().settings().loadFrames + 2);
}

struct RewardCase {
  Net net;
  bool threaded;
  bool watched;  // to the reward, else closed early
  // How often the reward callback must have run in total, 0 or 1.
  int rewards;
};

void PrintTo(const RewardCase& c, std::ostream* os) {
  *os << NameOf(c.net) << (c.threaded ? " threaded" : "")
      << (c.watched ? " watched" : " closed early");
}

class SingleNetworkReward : public ::testing::TestWithParam<RewardCase> {};

// Plays one video per case and counts callbacks. The count is checked three frames after closing
// and again three frames later, so a late second callback would fail the test too.
TEST_P(SingleNetworkReward, CallbackOnceOnCloseAfterTheRewardOnly) {
  const RewardCase& c = GetParam();
  ServiceWorld world;
  SimAdSettings settings = sdktest::FastAds();
  settings.threaded = c.threaded;
  settings.loadSeconds = 0.05f;
  // Replaces the settings the world installed, and does so before the hub starts and loads
  // anything.
  SimAdNetwork::Instance().Configure(settings);
  SDKManagerV2* hub = StartHub(world, c.net);
  ASSERT_NE(hub, nullptr);
  std::string serving;
  // Checks that the hub picked the network under test, so a pass cannot come from another adapter.
  ASSERT_NE(hub->ServingNetwork(serving), nullptr);
  EXPECT_EQ(serving, NameOf(c.net));
  LoadRewarded(world, *hub);

  int rewards = 0;
  hub->ShowRewardVideo([&rewards] { ++rewards; }, true);
  SimAdOverlay* ad = world.shownAd();
  ASSERT_NE(ad, nullptr) << "the loaded video shows";
  if (c.watched) {
    // Runs 0.1 seconds past the reward point, 1.1 seconds in all, so the reward is earned before
    // the close.
    world.StepSeconds(settings.rewardSeconds + 0.1f);
    // Closing is the moment that pays out, so the overlay is fetched again after the frames have
    // run and then closed.
    world.shownAd()->Close();
  } else {
    // Closed before a frame has passed, so the reward point is never reached.
    ad->ForceClose();
  }
  world.Step(3);
  EXPECT_EQ(rewards, c.rewards);
  world.Step(3);
  EXPECT_EQ(rewards, c.rewards) << "never twice";
}

INSTANTIATE_TEST_SUITE_P(Adapters, SingleNetworkReward,
                         ::testing::Values(RewardCase{Net::Admob, false, true, 1},
                                           RewardCase{Net::Admob, false, false, 0},
                                           RewardCase{Net::Admob, true, true, 1},
                                           RewardCase{Net::TapAd, false, true, 1},
                                           RewardCase{Net::TapAd, false, false, 0},
                                           RewardCase{Net::TapAd, true, true, 1}));

class SingleNetworkFailures : public ::testing::TestWithParam<Net> {};

// With a fill rate of 0 no load succeeds. Two loads must give a count of 2, and showing must then
// open no overlay, tell the player by a fly tip and leave the reward callback uncalled.
TEST_P(SingleNetworkFailures, NoFillCountsFailedLoadsInARowAndNothingShows) {
  ServiceWorld world;
  SimAdSettings settings = sdktest::FastAds();
  settings.fillRate = 0.f;
  SimAdNetwork::Instance().Configure(settings);
  SDKManagerV2* hub = StartHub(world, GetParam());
  ASSERT_NE(hub, nullptr);
  LoadRewarded(world, *hub);
  LoadRewarded(world, *hub);
  EXPECT_EQ(hub->RewardVideoLoadFailuresInRow(), 2);
  int rewards = 0;
  hub->ShowRewardVideo([&rewards] { ++rewards; }, true);
  EXPECT_EQ(world.shownAd(), nullptr);
  EXPECT_FALSE(world.dialogs.flyTips.empty()) << "the player is told the ad is not ready";
  EXPECT_EQ(rewards, 0);
}

INSTANTIATE_TEST_SUITE_P(Adapters, SingleNetworkFailures,
                         ::testing::Values(Net::Admob, Net::TapAd));

// The two placements are compared with each other as well as with their constants, so equal
// defaults would also fail.
TEST(AdapterIds, EmptyRecordKeepsDistinctDefaultsPerPlacement) {
  ServiceWorld world;
  SDKManagerV2* hub = world.MakeHub(true, false);
  ASSERT_NE(hub, nullptr);
  TopOnSDK* topOn = hub->topOnSDK.get();
  ASSERT_NE(topOn, nullptr);
  EXPECT_EQ(topOn->inter->placementId, TopOnInter::kDefaultPlacementId);
  EXPECT_EQ(topOn->rewardVideo->placementId, TopOnRewardVideo::kDefaultPlacementId);
  EXPECT_NE(topOn->inter->placementId, topOn->rewardVideo->placementId);
}

TEST(AdapterIds, AdmobUsesDefaultsOrOurTestUnits) {
  // Each pass builds its own world, because the test switch has to be set before InitSdk. The
  // switch swaps the two ad unit ids, while the app id is the same in both passes.
  for (bool test : {false, true}) {
    ServiceWorld world;
    SDKManagerV2* hub = StartHub(world, Net::Admob, test);
    ASSERT_NE(hub, nullptr);
    auto* admob = dynamic_cast<AdmobSDK*>(hub->admobSDK.get());
    ASSERT_NE(admob, nullptr);
    EXPECT_EQ(admob->interstitialID,
              test ? AdmobSDK::kTestInterstitialID : AdmobSDK::kDefaultInterstitialID);
    EXPECT_EQ(admob->rewardVideoID,
              test ? AdmobSDK::kTestRewardVideoID : AdmobSDK::kDefaultRewardVideoID);
    EXPECT_EQ(admob->appID, AdmobSDK::kDefaultAppID);
  }
}

TEST(AdapterIds, TapAdSlotsDefaultWhenZero) {
  ServiceWorld world;
  SDKManagerV2* hub = StartHub(world, Net::TapAd);
  ASSERT_NE(hub, nullptr);
  auto* tapAd = dynamic_cast<TapAdn*>(hub->tapAdnSDK.get());
  ASSERT_NE(tapAd, nullptr);
  EXPECT_EQ(tapAd->rewardId, TapAdn::kDefaultRewardId);
  EXPECT_EQ(tapAd->interId, TapAdn::kDefaultInterId);
  EXPECT_NE(TapAdn::mainThreadId, 0);
}

}  // namespace
