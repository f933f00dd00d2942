/*
 * Lets a script load, show, watch and close simulated ads, and check what is on screen. Loading
 * and showing go through the hub, while watching, closing and checking the screen act on the
 * overlay that SimAdNetwork reports as shown. Commands that need time are coroutines which run
 * frames between steps, so an overlay can vanish meanwhile and is looked up again after a wait.
 * AdCommand checks the words before any of them runs.
 */
#include "app/ServiceCommands.h"

#include <functional>
#include <memory>

#include "app/DriverWait.h"
#include "app/ServiceDriverOutput.h"
#include "engine/object/SceneManager.h"
#include "engine/run/ScriptDriver.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/sim/SimAdNetwork.h"
#include "sdk/sim/SimAdOverlay.h"

namespace {

using engine::ScriptDriver;
using engine::ScriptLine;

constexpr float kWatchMarginSeconds = 1.f;

SimAdOverlay* ShownAd() { return SimAdNetwork::Instance().shownAd(); }

engine::DriverTask<> Watch(ScriptDriver& d, const ScriptLine& line) {
  SimAdOverlay* ad = ShownAd();
  if (!ad) {
    d.Fail(line, "no ad on screen");
    co_return;
  }
  // The sum covers both formats without asking which is shown: with 15 and 5 seconds the limit is
  // 21.
  const float limit = ad->rewardSeconds + ad->interCloseSeconds + kWatchMarginSeconds;
  const std::function<bool()> countedDown = [] {
    SimAdOverlay* shown = ShownAd();
    // An ad that has gone counts as counted down, so the wait does not run to its limit; the Close
    // below then has nothing to do.
    return !shown || shown->finished();
  };
  const bool done = co_await DriverWait::Until(d, countedDown, limit, DriverWait::Clock::Game);
  if (!done) {
    d.Fail(line, "the ad's countdown did not end");
    co_return;
  }
  if (SimAdOverlay* shown = ShownAd()) shown->Close();
  co_await DriverWait::Settle(d);
}

engine::DriverTask<> Close(ScriptDriver& d, const ScriptLine& line) {
  SimAdOverlay* ad = ShownAd();
  if (!ad) {
    d.Fail(line, "no ad on screen");
    co_return;
  }
  // Closes at once, without waiting for the countdown as watch does.
  ad->ForceClose();
  co_await DriverWait::Settle(d);
}

// The hub, as the game reaches it; null with the line failed when there is none.
SDKManagerV2* Hub(ScriptDriver& d, const ScriptLine& line) {
  SDKManagerV2* hub = engine::SceneManager::Current().FindObjectOfType<SDKManagerV2>(true);
  if (!hub) d.Fail(line, "no SDKManagerV2 in the loaded scenes");
  return hub;
}

bool IsKind(const std::string& word) { return word == "interstitial" || word == "rewarded"; }

// Asks the hub for a load and runs until the desktop network has no load pending
// (whichever adapter serves).
engine::DriverTask<> Load(ScriptDriver& d, const ScriptLine& line) {
  SDKManagerV2* hub = Hub(d, line);
  if (!hub) co_return;
  // AdCommand has already let only the two kinds through, so anything else here is interstitial.
  const bool rewarded = line.word(2) == "rewarded";
  rewarded ? hub->LoadRewardVideo() : hub->LoadInterAd();
  co_await d.RunFrames(1);
  // Threaded loads take real time, which headless frames do not.
  if (SimAdNetwork::Instance().settings().threaded) SimAdNetwork::Instance().JoinWorkers();
  // Looks at any pending load, not just the one asked for, and does not tell whether an ad
  // arrived.
  const std::function<bool()> loaded = [] { return !SimAdNetwork::Instance().AnyLoading(); };
  if (!co_await DriverWait::Until(d, loaded, DriverWait::kLimitSeconds, DriverWait::Clock::Game))
    d.Fail(line, "the ad did not finish loading");
  co_await DriverWait::Settle(d);
}

engine::DriverTask<> Show(ScriptDriver& d, const ScriptLine& line) {
  SDKManagerV2* hub = Hub(d, line);
  if (!hub) co_return;
  if (line.word(2) == "rewarded") {
    hub->ShowRewardVideo([] {});
  } else {
    hub->ShowInterAd();
  }
  // Whether an ad came up is not checked here; a script uses expect ad for that.
  co_await d.RunFrames(1);
}

engine::DriverTask<> AdCommand(ScriptDriver& d, const ScriptLine& line) {
  if (line.size() == 3 && line.word(1) == "load" && IsKind(line.word(2))) {
    co_await Load(d, line);
  } else if (line.size() == 3 && line.word(1) == "show" && IsKind(line.word(2))) {
    co_await Show(d, line);
  } else if (line.size() == 2 && line.word(1) == "watch") {
    co_await Watch(d, line);
  } else if (line.size() == 2 && line.word(1) == "close") {
    co_await Close(d, line);
  } else {
    d.Fail(line, "usage: ad load|show interstitial|rewarded | ad watch | ad close");
  }
}

// The network that serves the hub's operations now ("None" when none is on).
void ExpectAdNetwork(ScriptDriver& d, const ScriptLine& line) {
  SDKManagerV2* hub = Hub(d, line);
  if (!hub) return;
  std::string name;
  hub->ServingNetwork(name);
  if (name != line.word(3))
    d.Fail(line, "expected ad network " + line.word(3) + ", serving: " + name);
}

void ExpectAdCommand(ScriptDriver& d, const ScriptLine& line) {
  // Only four words make the network form; expect ad network without a name falls through and ends
  // at the usage message, as network is no ad kind.
  if (line.size() == 4 && line.word(2) == "network") {
    ExpectAdNetwork(d, line);
    return;
  }
  if (line.size() != 3) {
    d.Fail(line, "usage: expect ad none|interstitial|rewarded | expect ad network NAME");
    return;
  }
  SimAdOverlay* ad = ShownAd();
  const std::string shown =
      !ad ? "none" : (ad->format == SimAdFormat::RewardedVideo ? "rewarded" : "interstitial");
  const std::string& wanted = line.word(2);
  if (wanted != "none" && wanted != "interstitial" && wanted != "rewarded") {
    d.Fail(line, "usage: expect ad none|interstitial|rewarded | expect ad network NAME");
  } else if (shown != wanted) {
    d.Fail(line, "expected ad " + wanted + ", on screen: " + shown);
  }
}

}  // namespace

void ServiceCommands::Register(ScriptDriver& driver) {
  // Both handlers hold the output object without using it, which keeps it alive after Register
  // returns.
  auto output = std::make_shared<ServiceDriverOutput>(driver);
  driver.RegisterStepping(
      "ad", [output](ScriptDriver& d, const ScriptLine& line) { return AdCommand(d, line); });
  driver.Register("expect ad",
                  [output](ScriptDriver& d, const ScriptLine& line) { ExpectAdCommand(d, line); });
}
