// The TopOn adapter's threading and reward rule.
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/Platform.h"
#include "sdk/ServiceWorld.h"
#include "sdk/topon/TopOnRewardVideo.h"
#include "sdk/topon/TopOnSDK.h"

namespace {

using sdktest::ServiceWorld;

// Ad events reach a TopOnRewardVideo either straight through ReceiveEvent or by way of a load on
// the simulated network, and each test checks what has been handled before and after world.Step().
// Receiving only queues an event; the step handles the queue in order on the test's own thread. A
// showing started with a callback pays when a close follows a reward event. RewardedEvent copies
// the video's own placement id, because events carrying another id are ignored. SimAdNetwork and
// the thread switch are process-wide, so tests that add a listener or change the switch put them
// back.
SimAdEvent RewardedEvent(const TopOnRewardVideo& video, SimAdEventType type) {
  SimAdEvent e;
  e.format = SimAdFormat::RewardedVideo;
  e.type = type;
  e.placementId = video.placementId;
  return e;
}

TEST(TopOnAdapter, EventsFromAnotherThreadAreHandledOnTheMainThread) {
  ServiceWorld world;
  SDKManagerV2* hub = world.MakeHub(true, false);
  TopOnRewardVideo* video = hub->topOnSDK->rewardVideo.get();
  ASSERT_NE(video, nullptr);
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> rewardedOn;
  // Arms the callback directly instead of through ShowRewardVideo, so the test sends the reward
  // and close itself. It records thread ids, which gives both the number of payments and where
  // they ran.
  video->showing.Start([&] { rewardedOn.push_back(std::this_thread::get_id()); });

  std::thread sdkThread([&] {
    video->ReceiveEvent(RewardedEvent(*video, SimAdEventType::Reward));
    video->ReceiveEvent(RewardedEvent(*video, SimAdEventType::Closed));
  });
  // The join comes before any check: both events have then been received, and rewardedOn can be
  // read without a lock.
  sdkThread.join();
  EXPECT_FALSE(video->showing.rewarded());  // nothing handled on the network's thread
  EXPECT_TRUE(rewardedOn.empty());

  world.Step();
  // The flag is false before the step because nothing was handled, and false after it because
  // paying clears it. Only rewardedOn tells the two states apart.
  EXPECT_FALSE(video->showing.rewarded()) << "handled on the main thread, paid and cleared";
  ASSERT_EQ(rewardedOn.size(), 1u);
  EXPECT_EQ(rewardedOn[0], mainThread);
}

TEST(TopOnAdapter, ThreadedLoadCompletesOnAWorkerAndIsHandledOnTheMainThread) {
  ServiceWorld world;
  SimAdSettings threaded = sdktest::FastAds();
  threaded.threaded = true;
  threaded.loadSeconds = 0.f;
  SimAdNetwork::Instance().Configure(threaded);
  SDKManagerV2* hub = world.MakeHub(true, false);
  TopOnRewardVideo* video = hub->topOnSDK->rewardVideo.get();
  // Written on the worker and read here only after JoinWorkers, so it needs no lock.
  std::thread::id deliveredOn;
  int id =
      SimAdNetwork::Instance().AddListener(SimAdFormat::RewardedVideo, [&](const SimAdEvent& e) {
        if (e.type == SimAdEventType::Loaded) deliveredOn = std::this_thread::get_id();
      });
  sdktest::LogLines log;

  hub->LoadRewardVideo();
  // Waits until the worker has delivered its events, while the adapter has not yet had a step in
  // which to handle them.
  SimAdNetwork::Instance().JoinWorkers();
  // The listener captures a local by reference and the network outlives this test, so it must be
  // removed before the scope ends.
  SimAdNetwork::Instance().RemoveListener(id);
  EXPECT_NE(deliveredOn, std::this_thread::get_id());
  EXPECT_TRUE(SimAdNetwork::Instance().IsReady(video->placementId));
  // The network already holds a ready ad, but the adapter's log line appears only once a step has
  // handled the queued event.
  EXPECT_FALSE(log.Contains("Developer callback onAdLoad :"));
  world.Step();
  EXPECT_TRUE(log.Contains("Developer callback onAdLoad :"));
}

TEST(TopOnAdapter, WithoutThreadsAThreadedLoadCountsFramesOnTheMainThread) {
  ServiceWorld world;  // configures the application, threads allowed
  // Must follow the world, whose setup allows threads again, and precede Configure, which drops
  // the threaded flag when threads are not allowed.
  engine::Platform::SetThreadsAllowed(false);
  SimAdSettings threaded = sdktest::FastAds();
  threaded.threaded = true;
  SimAdNetwork::Instance().Configure(threaded);
  EXPECT_FALSE(SimAdNetwork::Instance().settings().threaded);
  SDKManagerV2* hub = world.MakeHub(true, false);
  TopOnRewardVideo* video = hub->topOnSDK->rewardVideo.get();
  std::vector<std::thread::id> deliveredOn;
  int id =
      SimAdNetwork::Instance().AddListener(SimAdFormat::RewardedVideo, [&](const SimAdEvent& e) {
        if (e.type == SimAdEventType::Loaded) deliveredOn.push_back(std::this_thread::get_id());
      });

  hub->LoadRewardVideo();
  // Runs loadFrames + 2 steps, as both ends of the range count: with loadFrames at 3, i goes from
  // 0 to 4, which is five steps.
  for (int i = 0; i <= threaded.loadFrames + 1; ++i) world.Step();
  SimAdNetwork::Instance().RemoveListener(id);
  // Restored before the ASSERT below, since a failing ASSERT returns at once and would leave
  // threads off for later tests.
  engine::Platform::SetThreadsAllowed(true);
  ASSERT_EQ(deliveredOn.size(), 1u);
  EXPECT_EQ(deliveredOn[0], std::this_thread::get_id());
  EXPECT_TRUE(SimAdNetwork::Instance().IsReady(video->placementId));
}

TEST(TopOnAdapter, CloseWithoutRewardEventPaysNothing) {
  ServiceWorld world;
  SDKManagerV2* hub = world.MakeHub(true, false);
  TopOnRewardVideo* video = hub->topOnSDK->rewardVideo.get();
  int rewards = 0;
  video->showing.Start([&] { ++rewards; });
  // Both events are queued before the single step, so they are handled in the order sent: the
  // close ends the showing unpaid, and the reward then finds no callback.
  video->ReceiveEvent(RewardedEvent(*video, SimAdEventType::Closed));
  video->ReceiveEvent(RewardedEvent(*video, SimAdEventType::Reward));  // too late
  world.Step();
  EXPECT_EQ(rewards, 0);
}

// One watched video pays once: events the network repeats after the close (a second
// close, a late reward and close) find no callback and no flag.
TEST(TopOnAdapter, AWatchedVideoPaysOnce) {
  ServiceWorld world;
  SDKManagerV2* hub = world.MakeHub(true, false);
  TopOnRewardVideo* video = hub->topOnSDK->rewardVideo.get();
  int rewards = 0;
  video->showing.Start([&] { ++rewards; });
  // Traced through the queue: the first reward sets the flag and the first close pays, making
  // rewards 1. The second close finds nothing to pay, the late reward sets no flag, and the last
  // close leaves the count at 1.
  for (SimAdEventType type :
       {SimAdEventType::Reward, SimAdEventType::Closed, SimAdEventType::Closed,
        SimAdEventType::Reward, SimAdEventType::Closed}) {
    video->ReceiveEvent(RewardedEvent(*video, type));
  }
  world.Step();
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(video->showing.rewarded());
  EXPECT_FALSE(video->showing.waiting());
}

TEST(TopOnAdapter, EventsOfOtherPlacementsAreIgnored) {
  ServiceWorld world;
  SDKManagerV2* hub = world.MakeHub(true, false);
  TopOnRewardVideo* video = hub->topOnSDK->rewardVideo.get();
  // Starts from an event that would be accepted and changes only the id, so the placement is the
  // sole reason it is ignored.
  SimAdEvent e = RewardedEvent(*video, SimAdEventType::Reward);
  e.placementId = "another";
  video->ReceiveEvent(e);
  world.Step();
  EXPECT_FALSE(video->showing.rewarded());
}

TEST(TopOnAdapter, LoadFailuresAreOnlyLogged) {
  ServiceWorld world;
  SimAdSettings noFill = sdktest::FastAds();
  // A fill rate of zero makes the load end in a failure event instead of a ready ad.
  noFill.fillRate = 0.f;
  SimAdNetwork::Instance().Configure(noFill);
  sdktest::LogLines log;
  SDKManagerV2* hub = world.MakeHub(true, false);
  hub->LoadRewardVideo();
  world.Step(noFill.loadFrames + 2);
  EXPECT_TRUE(log.Contains("Developer callback onAdLoadFail : : "));
  EXPECT_FALSE(SimAdNetwork::Instance().IsReady(hub->topOnSDK->rewardVideo->placementId));
  int rewards = 0;
  // With no ad ready, showing puts nothing on screen and drops the reward callback without calling
  // it.
  hub->ShowRewardVideo([&] { ++rewards; });
  EXPECT_EQ(world.shownAd(), nullptr);
  EXPECT_EQ(rewards, 0);
}

}  // namespace
