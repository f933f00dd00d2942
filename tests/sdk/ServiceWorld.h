/*
 * Builds a complete engine around process-wide singletons and puts them back when the test ends,
 * so tests in one binary do not see each other's state. ServiceWorld's constructor clears
 * leftovers, configures the application, installs the fakes and then creates the engine; a test
 * moves time on by stepping frames. The dialogs and the Android bridge are members whose addresses
 * the singletons hold, so a test reads back what the services did directly from them. AdRequests
 * listens to the hub separately and can be created at any point in a test.
 */
#pragma once
// A headless engine for the services' tests: every type registered, the
// application configured headless with a data folder of its own, the desktop ad
// network with short, frame-counted timings, analytics into the data folder, and
// dialogs that record what they were asked to show.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppTypes.h"
#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/data/Template.h"
#include "engine/kernel/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/run/EngineSetup.h"
#include "engine/run/ScriptDriver.h"
#include "sdk/AdSdks.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/SdkTypes.h"
#include "sdk/ServiceConsent.h"
#include "sdk/sim/SimAdNetwork.h"
#include "sdk/sim/SimAdOverlay.h"
#include "sdk/sim/SimAnalytics.h"
#include "support/LogRecorder.h"
#include "support/ScratchDir.h"
#include "ui/Dialogs.h"
#include "ui/UiTypes.h"

namespace sdktest {

constexpr float kFrame = engine::ScriptDriver::kFrameSeconds;

class RecordingDialogs : public IDialogs {
 public:
  struct Box {
    std::string text;
    std::string button;
    // Kept and not called, so the box stays open as far as the services know; a test presses the
    // button by calling it.
    ButtonCallBack onButton;
  };
  void ShowMessageBox(const std::string& text, const std::string& button,
                      ButtonCallBack onButton) override {
    boxes.push_back({text, button, std::move(onButton)});
  }
  void ShowFlyTip(const std::string& text, float seconds) override {
    flyTips.emplace_back(text, seconds);
  }
  void ShowBusy(const std::string&) override {}
  void HideBusy() override {}
  std::vector<Box> boxes;
  std::vector<std::pair<std::string, float>> flyTips;
};

using LogLines = testsupport::LogRecorder;

// A replaceable Android side: channel string and installed packages.
class FakeBridge : public engine::AndroidBridge {
 public:
  std::string reported;
  std::vector<std::string> packages;
  std::string channel() const override { return reported; }
  void Share(const std::string&, const std::string&) override {}
  bool OpenInStoreApp(const std::string&) override { return false; }
  std::filesystem::path externalStoragePath() const override { return {}; }
  // Grants at once, inside the call, so a caller's callback runs before RequestPermission returns.
  void RequestPermission(const std::string& permission, PermissionCallback callback) override {
    if (callback) callback(permission, true);
  }
  bool HasPermission(const std::string&) const override { return true; }
  void ShowToast(const std::string& text) override { toasts.push_back(text); }
  std::vector<std::string> toasts;
  bool IsPackageInstalled(const std::string& name) const override {
    for (const auto& package : packages) {
      if (package == name) return true;
    }
    return false;
  }
};

// Loads take 3 stepped frames and run without worker threads, which makes their outcome depend on
// Step alone. Tests that want threads or failed loads copy these settings, change them and
// configure the network again.
inline SimAdSettings FastAds() {
  SimAdSettings s;
  s.loadFrames = 3;
  s.rewardSeconds = 1.f;
  s.interCloseSeconds = 0.5f;
  s.threaded = false;
  return s;
}

class ServiceWorld {
 public:
  using Tweak = std::function<void(engine::PlatformSettings&)>;

  explicit ServiceWorld(const Tweak& tweak = {}) {
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterSdkTypes();
    RegisterAppTypes();
    engine::Log::SetEnabled(true);
    engine::Log::SetEchoToStderr(false);
    // Preferences, consent and the application settings outlive a single world, so they are
    // cleared before anything reads them.
    engine::PlayerPrefs::Instance().DeleteAll();
    ServiceConsent::Set(
        ServiceConsent::State::NotAsked);  // a test before may have refused, or gone offline
    engine::Application::Reset();
    engine::PlatformSettings settings;
    settings.headless = true;
    settings.dataDir = dataDir_;
    // The tweak runs after the defaults, so it can override them, and before Configure and
    // AddStandardSubsystems, so both see the same final settings.
    if (tweak) tweak(settings);
    engine::Application::Configure(settings);
    engine::Resources::SetRoot(TRICKPATH_ASSETS);
    engine::AndroidBridge::SetInstance(&bridge);
    SimAdNetwork::Instance().Configure(FastAds());
    // All three roles share one simulated network, so shownAd finds the overlay whichever adapter
    // opened it.
    AdSdks::UseMediation(&SimAdNetwork::Instance());
    AdSdks::UseAdmob(&SimAdNetwork::Instance());
    AdSdks::UseTapAd(&SimAdNetwork::Instance());
    SimAnalytics::Instance().Reset(dataDir_ / SimAnalytics::kFileName);
    Dialogs::Set(&dialogs);
    engine_ = std::make_unique<engine::Engine>();
    engine::EngineSetup::AddStandardSubsystems(*engine_, settings);
  }

  // The engine is destroyed while the dialogs and the bridge are still installed, so objects that
  // use them during teardown still find them. The pointers are cleared afterwards, before the
  // members they refer to are destroyed.
  ~ServiceWorld() {
    ServiceConsent::Set(ServiceConsent::State::NotAsked);
    SimAdNetwork::Instance().Reset();
    engine_.reset();
    Dialogs::Set(nullptr);
    engine::AndroidBridge::SetInstance(nullptr);
    SimAnalytics::Instance().Reset();
    engine::Application::Reset();
    engine::PlayerPrefs::Instance().DeleteAll();
    engine::Log::SetEchoToStderr(true);
  }
  // The singletons hold the addresses of this object's bridge and dialogs, so a copy would not be
  // the installed one.
  ServiceWorld(const ServiceWorld&) = delete;
  ServiceWorld& operator=(const ServiceWorld&) = delete;

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step(kFrame);
  }
  // Rounds a partial frame up so that the requested time has passed: a quotient of 60.5 becomes
  // 61.499 and then 61 frames, while an exact 60 stays 60.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.999f)); }

  // The build's hub from its template, with the given switches, initialised and
  // stepped once so that its adapters have started.
  SDKManagerV2* MakeHub(bool topOn, bool umeng, bool useThanks = false) {
    // Returns null when the template or its hub component is missing, so callers assert on the
    // result. The switches are set before InitSdk, which starts the adapters according to them.
    engine::GameObject* made = engine::Template::LoadAndInstantiate("SDK/SDKManagerV2");
    SDKManagerV2* hub = made ? made->GetComponent<SDKManagerV2>() : nullptr;
    if (!hub) return nullptr;
    hub->TopOn = topOn;
    hub->Umeng = umeng;
    hub->useThanks = useThanks;
    hub->InitSdk();
    Step();
    return hub;
  }

  SimAdOverlay* shownAd() const { return SimAdNetwork::Instance().shownAd(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  FakeBridge bridge;
  RecordingDialogs dialogs;

 private:
  // Must stay declared before dataDir_, which is initialised from its path.
  testsupport::ScratchDir scratch_{"trickpath-sdk"};
  std::filesystem::path dataDir_ = scratch_.path();
  std::unique_ptr<engine::Engine> engine_;
};

// Records the hub's advertising requests as "operation/network".
class AdRequests {
 public:
  // The listener captures this object, so the destructor has to remove it by its id, and copying
  // is disabled because a copy would share that id.
  AdRequests() {
    id_ =
        SDKManagerV2::AddRequestListener([this](const std::string& op, const std::string& network) {
          seen.push_back(op + "/" + network);
        });
  }
  ~AdRequests() { SDKManagerV2::RemoveRequestListener(id_); }
  AdRequests(const AdRequests&) = delete;
  AdRequests& operator=(const AdRequests&) = delete;
  std::vector<std::string> seen;

 private:
  int id_ = 0;
};

}  // namespace sdktest
