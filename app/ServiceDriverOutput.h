#pragma once
// The services' driver output lines while it lives (docs/driver.md, "Services"):
//   "ad"         operation (LoadInterAd, ShowInterAd, LoadRewardVideo,
//                ShowRewardVideo, ShowThanks, Reward), network (Admob, TopOn,
//                tapAdn, ThanksUI or None)
//   "analytics"  call, args (strings), forwarded (false in development mode, where
//                level events are only logged)
// Detaches its listeners when destroyed.
namespace engine {
class ScriptDriver;
}

class ServiceDriverOutput {
 public:
  explicit ServiceDriverOutput(engine::ScriptDriver& driver);
  ~ServiceDriverOutput();
  ServiceDriverOutput(const ServiceDriverOutput&) = delete;
  ServiceDriverOutput& operator=(const ServiceDriverOutput&) = delete;

 private:
  engine::ScriptDriver& driver_;
  int adId_ = 0;
  int analyticsId_ = 0;
};
