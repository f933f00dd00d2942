#pragma once
// The flow test scene with the result and tip screens given their buttons, texts and
// parts, and a fake advertising network serving the hub (rewards on demand).
#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "core/Localization.h"
#include "game/flow/FlowWorld.h"
#include "sdk/IAdNetwork.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/umeng/UmengSDK.h"

namespace resulttiptest {

// Records advertising calls and keeps the last reward callback.
class FakeAds : public engine::Behaviour, public IAdNetwork {
 public:
  std::vector<std::string> calls;
  RewardVideoCallBack pending;
  int failedLoadsInRow = 0;
  int interShows = 0;
  std::string AdNetworkName() const override { return "Fake"; }
  int RewardVideoLoadFailuresInRow() const override { return failedLoadsInRow; }
  void LoadRewardVideo() override { calls.push_back("LoadRewardVideo"); }
  void ShowRewardVideo(RewardVideoCallBack cb) override {
    calls.push_back("ShowRewardVideo");
    pending = std::move(cb);
  }
  void LoadInterAd() override {}
  void ShowInterAd() override { ++interShows; }
  // The player watched to the end: the reward reaches its caller.
  void GrantReward() {
    RewardVideoCallBack cb = std::move(pending);
    pending = nullptr;
    if (cb) cb();
  }
  // Closed early: the network drops the callback.
  void CloseEarly() { pending = nullptr; }
};

// Analytics calls heard while alive, as "Call:arg".
class AnalyticsCalls {
 public:
  AnalyticsCalls() {
    id_ = UmengSDK::AddCallListener([this](const std::string& call, const std::vector<std::string>& args, bool) {
      calls.push_back(call + ":" + (args.empty() ? "" : args[0]));
    });
  }
  ~AnalyticsCalls() { UmengSDK::RemoveCallListener(id_); }
  AnalyticsCalls(const AnalyticsCalls&) = delete;
  AnalyticsCalls& operator=(const AnalyticsCalls&) = delete;
  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& c : calls) n += c == entry;
    return n;
  }
  std::vector<std::string> calls;

 private:
  int id_ = 0;
};

class ResultTipWorld {
 public:
  ResultTipWorld() {
    result = world.ctrl->resultPanel.get();
    tip = world.ctrl->tipPanel.get();
    engine::Transform* rroot = result->rootRect.get();
    result->buttonNext = MakeButton("Next", rroot);
    result->buttonRestart = MakeButton("Restart", rroot);
    result->buttonMain = MakeButton("Main", rroot);
    result->buttonQQ = MakeButton("QQ", rroot);
    result->supportBtn = MakeButton("Support", rroot);
    result->rateUsBtn = MakeButton("RateUs", rroot);
    result->resultText = MakeText("ResultText", rroot);
    result->supportText = MakeText("SupportText", rroot);
    result->rateUsText = MakeText("RateText", rroot);
    result->trickText = MakeText("TrickText", rroot);
    result->moreGameItem = engine::GameObject::Create("MoreGameItem", rroot, true);
    engine::GameObject* final = engine::GameObject::Create("FinalLevelRoot", rroot, true);
    result->finalLevelRoot = final->transform();
    result->finalLevelTipText = MakeText("FinalLevelTipText", final->transform());
    result->BtnEvent();

    engine::Transform* troot = tip->rootRect.get();
    tip->rootRect->gameObject()->SetActive(false);
    tip->btnClose = MakeButton("Close", troot);
    tip->buttonSkip = MakeButton("Skip", troot);
    tip->btnAds = MakeButton("Ads", troot);
    tip->tipText = MakeText("TipText", troot);
    tip->skipText = MakeText("SkipText", troot);
    tip->adsText = MakeText("AdsText", troot);
    tip->titleText = MakeText("TitleText", troot);
    tip->lockObj = engine::GameObject::Create("Lock", troot, true);
    tip->BtnEvent();

    SDKManagerV2* hub = SDKManagerV2::Instance();
    ads = engine::GameObject::Create("FakeAds")->AddComponent<FakeAds>();
    hub->admobSDK.Reset(ads);
    hub->Admob = true;
    hub->InitSdk();  // as Main does at a start with network
  }

  static std::string Tr(const char* key) { return Localization::Instance()->GetString(key); }

  flowtest::FlowWorld world;
  ResultPanel* result = nullptr;
  TipPanel* tip = nullptr;
  FakeAds* ads = nullptr;

 private:
  static engine::Button* MakeButton(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent, true)->AddComponent<engine::Button>();
  }
  static engine::Text* MakeText(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent, true)->AddComponent<engine::Text>();
  }
};

}  // namespace resulttiptest
