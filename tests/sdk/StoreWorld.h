#pragma once
// The services' world with the store simulator answering on loopback: the store's
// hosts point at it, the program-wide UI (loading panel, fly tips, gift-code panel)
// and the SDK hub are in the scene, and a bootstrap stand-in gives the channel, the
// user identifier and the version.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ServiceWorld.h"
#include "core/Localization.h"
#include "core/TextAsset.h"
#include "engine/platform/WebRequest.h"
#include "sdk/sim/SimTapTapService.h"
#include "sdk/sim/StoreSimulator.h"
#include "sdk/taptap/TapTapServices.h"
#include "studio/Bootstrap.h"
#include "studio/StoreSettings.h"
#include "ui/LoadingPanel.h"
#include "ui/UIManager.h"

namespace sdktest {

class StoreMain : public engine::Behaviour, public Bootstrap {
 public:
  EChannelType channel = EChannelType::TapTap;
  std::string utid = "1700000000000123";
  int version = 1;
  int resets = 0;
  EChannelType Channel() const override { return channel; }
  EGameType Title() const override { return EGameType::TrickPath; }
  bool Debug() const override { return true; }
  std::string Version() const override { return "test"; }
  std::string Identifier() const override { return "test"; }
  std::string UserId() const override { return utid; }
  int VersionCode() const override { return version; }
  std::string ResetUserId() override {
    utid = "1800000000000" + std::to_string(++resets);
    return utid;
  }
  void OpenCurGameOnMarket(bool) override {}
  const QuorGameData* GetQuorGameData(EGameType) const override { return nullptr; }
  const QuorGameData* GetRandomAdGameData() const override { return nullptr; }
  std::string MarketUrl(const QuorGameData&, bool) const override { return ""; }
  void OpenGameOnMarket(const QuorGameData*, bool) override {}
  void CallKBFcm() override {}
};

class StoreWorld {
 public:
  // withUi: the program-wide UI (it then shows the dialogs; without it the world's
  // RecordingDialogs record them).
  explicit StoreWorld(bool withUi = true, const ServiceWorld::Tweak& tweak = {}) : world(tweak) {
    simulator = std::make_unique<StoreSimulator>();
    simulator->Start();
    StoreSettings::OverrideHosts(simulator->Host());
    SimTapTapService::Instance().Reset();
    SimTapTapService::Instance().Configure({}, world.dataDir());
    TapTapServices::Use(&SimTapTapService::Instance());
    main = engine::GameObject::Create("Main")->AddComponent<StoreMain>();
    auto holder = engine::GameObject::CreateDetached("Localization");
    auto* localization = holder->AddComponent<Localization>();
    for (const char* file : {"Lang/Chinese", "Lang/ChineseT", "Lang/English", "Lang/Spanish"}) {
      if (auto text = engine::Resources::Load<TextAsset>(file))
        localization->languages.push_back(text);
    }
    engine::GameObject::Adopt(std::move(holder),
                              nullptr);  // chooses the language (English) as it wakes
    if (withUi) {
      auto ui = engine::Resources::Load<engine::Template>("UI/UIManager");
      engine::GameObject* made = ui ? ui->Instantiate() : nullptr;
      uiManager = made ? made->GetComponent<UIManager>() : nullptr;
    }
    tipListener =
        UIManager::AddFlyTipListener([this](const std::string& tip) { flyTips.push_back(tip); });
    world.Step(2);
  }
  ~StoreWorld() {
    UIManager::RemoveFlyTipListener(tipListener);
    StoreSettings::OverrideHosts("");
    SimTapTapService::Instance().Reset();
    TapTapServices::Use(nullptr);
    simulator->Stop();
  }

  // Frames run, with a short real sleep each, until every web request has its
  // answer; then two frames so the answers are handled.
  void WaitForAnswers() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (engine::WebRequest::Pending() > 0 && std::chrono::steady_clock::now() < until) {
      world.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    world.Step(2);
  }

  bool LoadingShown() const {
    LoadingPanel* loading = uiManager ? uiManager->loadingPanel.get() : nullptr;
    return loading && loading->IsShow();
  }

  ServiceWorld world;
  std::unique_ptr<StoreSimulator> simulator;
  StoreMain* main = nullptr;
  UIManager* uiManager = nullptr;
  std::vector<std::string> flyTips;
  int tipListener = 0;
};

}  // namespace sdktest
