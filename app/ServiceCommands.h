#pragma once
// The services' driver commands (docs/driver.md, "Services"):
//   ad load interstitial|rewarded  ask the SDK hub for a load, as a level load does,
//                                and run until the serving placement has finished
//   ad show interstitial|rewarded  ask the hub to show one (a rewarded video with a
//                                callback that only the "ad" Reward line reports)
//   ad watch                     the ad on screen: run until its countdown ends (a
//                                rewarded video's reward, an interstitial's close
//                                wait), close it, run two frames
//   ad close                     close the ad on screen at once (a rewarded video
//                                gives no reward), run two frames
//   expect ad none|interstitial|rewarded   what is on screen
// and the "ad" and "analytics" lines (ServiceDriverOutput). Passed to
// HeadlessRunner::Run beside GameCommands::Register.
namespace engine {
class ScriptDriver;
}

class ServiceCommands {
 public:
  static void Register(engine::ScriptDriver& driver);
};
