/*
 * Builds a flow scene whose result and tip panels carry the widgets that tests press and read,
 * with an in-memory advertising network behind the SDK hub. Constructing ResultTipWorld creates
 * the widgets, calls BtnEvent on both panels, then hands the fake network to SDKManagerV2 and
 * starts it. A test presses a button and settles the outcome itself: GrantReward runs the callback
 * left by the last video request, CloseEarly throws it away. AnalyticsCalls works apart from that
 * world and turns each UmengSDK call it hears into a string to count.
 */
#pragma once
// The flow test scene with the result and tip screens given their buttons, texts and
// parts, and a fake advertising network serving the hub (rewards on demand).
#include <string>
#include <vector>

#include "core/Localization.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/flow/FlowWorld.h"
#include "sdk/IAdNetwork.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/umeng/UmengSDK.h"
#include "support/UiParts.h"

namespace resulttiptest {

using testsupport::AddChild;

// Records advertising calls and keeps the last reward callback.
class FakeAds : public engine::Behaviour, public IAdNetwork {
 public:
  std::vector<std::string> calls;
  // Holds one callback at most: a second ShowRewardVideo before the first is settled replaces it.
  // Empty means that no video is waiting for an outcome.
  RewardVideoCallBack pending;
  int failedLoadsInRow = 0;
  int interShows = 0;
  std::string AdNetworkName() const override { return "Fake"; }
  int RewardVideoLoadFailuresInRow() const override { return failedLoadsInRow; }
  void LoadRewardVideo() override { calls.push_back("LoadRewardVideo"); }
  void ShowRewardVideo(RewardVideoCallBack callBack) override {
    calls.push_back("ShowRewardVideo");
    pending = std::move(callBack);
  }
  void LoadInterAd() override {}
  void ShowInterAd() override { ++interShows; }
  // The player watched to the end: the reward reaches its caller.
  void GrantReward() {
    // Moved out and cleared before the call, so a callback that asks for another video can store
    // its new request here without having it wiped afterwards. With nothing pending the grant does
    // nothing.
    RewardVideoCallBack callBack = std::move(pending);
    pending = nullptr;
    if (callBack) callBack();
  }
  // Closed early: the network drops the callback.
  void CloseEarly() { pending = nullptr; }
};

// Analytics calls heard while alive, as "Call:arg".
class AnalyticsCalls {
 public:
  AnalyticsCalls() {
    id_ = UmengSDK::AddCallListener(
        [this](const std::string& call, const std::vector<std::string>& args, bool) {
          // Only the first argument is kept. A call without arguments is stored as its name and a
          // bare colon, so it has to be counted as "Call:".
          calls.push_back(call + ":" + (args.empty() ? "" : args[0]));
        });
  }
  ~AnalyticsCalls() { UmengSDK::RemoveCallListener(id_); }
  // The listener holds this object's address and the destructor removes it by id; a copy would
  // share the id and remove the listener of the original.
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
    engine::Transform* resultRoot = result->rootRect.get();
    result->buttonNext = AddChild<engine::Button>(resultRoot, "Next");
    result->buttonRestart = AddChild<engine::Button>(resultRoot, "Restart");
    result->buttonMain = AddChild<engine::Button>(resultRoot, "Main");
    result->buttonQQ = AddChild<engine::Button>(resultRoot, "QQ");
    result->supportBtn = AddChild<engine::Button>(resultRoot, "Support");
    result->rateUsBtn = AddChild<engine::Button>(resultRoot, "RateUs");
    result->resultText = AddChild<engine::Text>(resultRoot, "ResultText");
    result->supportText = AddChild<engine::Text>(resultRoot, "SupportText");
    result->rateUsText = AddChild<engine::Text>(resultRoot, "RateText");
    result->trickText = AddChild<engine::Text>(resultRoot, "TrickText");
    result->moreGameItem = engine::GameObject::Create("MoreGameItem", resultRoot, true);
    engine::GameObject* final = engine::GameObject::Create("FinalLevelRoot", resultRoot, true);
    result->finalLevelRoot = final->transform();
    result->finalLevelTipText = AddChild<engine::Text>(final->transform(), "FinalLevelTipText");
    // Called once the button fields above are filled; any earlier and it would see none of these
    // buttons.
    result->BtnEvent();

    engine::Transform* tipRoot = tip->rootRect.get();
    tip->rootRect->gameObject()->SetActive(false);
    tip->btnClose = AddChild<engine::Button>(tipRoot, "Close");
    tip->buttonSkip = AddChild<engine::Button>(tipRoot, "Skip");
    tip->btnAds = AddChild<engine::Button>(tipRoot, "Ads");
    tip->tipText = AddChild<engine::Text>(tipRoot, "TipText");
    tip->skipText = AddChild<engine::Text>(tipRoot, "SkipText");
    tip->adsText = AddChild<engine::Text>(tipRoot, "AdsText");
    tip->titleText = AddChild<engine::Text>(tipRoot, "TitleText");
    tip->lockObj = engine::GameObject::Create("Lock", tipRoot, true);
    tip->BtnEvent();

    SDKManagerV2* hub = SDKManagerV2::Instance();
    ads = engine::GameObject::Create("FakeAds")->AddComponent<FakeAds>();
    // The network and the flag are in place before InitSdk, so the hub's start already finds both.
    // Cases without a network clear the flag again after construction.
    hub->admobSDK.Reset(ads);
    hub->Admob = true;
    hub->InitSdk();  // as Main does at a start with network
  }

  static std::string Tr(const char* key) { return Localization::Instance()->GetString(key); }

  flowtest::FlowWorld world;
  // The three pointers are filled from objects in the scene of world and are not owned here.
  ResultPanel* result = nullptr;
  TipPanel* tip = nullptr;
  FakeAds* ads = nullptr;
};

}  // namespace resulttiptest
