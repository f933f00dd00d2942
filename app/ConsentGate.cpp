#include "app/ConsentGate.h"

#include "core/GameText.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/Application.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/ServiceConsent.h"
#include "ui/Dialogs.h"
#include "ui/PrivacyUI.h"

namespace {

constexpr float kRefusedTipSeconds = 4.f;
constexpr float kProgressNotKeptSeconds = 6.f;

void StartHub() {
  if (SDKManagerV2* hub = SDKManagerV2::Instance()) hub->InitSDKManager();
}

}  // namespace

ConsentGate::~ConsentGate() { *alive_ = false; }

void ConsentGate::StartServices(bool havePanel) {
  if (engine::Application::settings().ScriptSkipsStartup() ||
      ServiceConsent::NotNeeded(havePanel)) {
    StartHub();
    return;
  }
  ServiceConsent::Set(ServiceConsent::State::Asking);
  consentPending_ = true;
}

void ConsentGate::GoOffline() {
  // Final for the run: nothing starts, is requested or recorded. The box waits for the
  // player's scene, like the consent question (the start-up scene has no dialogs).
  ServiceConsent::Set(ServiceConsent::State::Offline);
  noNetworkBoxPending_ = true;
}

void ConsentGate::Update(engine::Ref<PrivacyUI> panel, const std::string& consentScene) {
  // The question and the no-network box wait for the game scene: the intro plays first.
  if (!consentPending_ && !noNetworkBoxPending_ && !progressWarningPending_) return;
  if (!PlayerSceneReady(consentScene)) return;
  if (progressWarningPending_) {
    progressWarningPending_ = false;
    ShowProgressNotKept();
  }
  if (noNetworkBoxPending_) {
    noNetworkBoxPending_ = false;
    ShowNoNetworkBox();
  }
  if (consentPending_) {
    consentPending_ = false;
    ShowConsent(panel);
  }
}

bool ConsentGate::PlayerSceneReady(const std::string& consentScene) {
  engine::SceneManager& scenes = engine::SceneManager::Current();
  if (scenes.hasAsyncLoads() || scenes.hasPendingLoad()) return false;
  return consentScene.empty() ||
         (scenes.activeScene() && scenes.activeScene()->name() == consentScene);
}

void ConsentGate::ShowConsent(engine::Ref<PrivacyUI> panel) {
  PrivacyUI* shown = panel.get();
  if (!shown) {
    OnConsentRefused(nullptr);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  shown->ShowPrivacyUI(
      GameText::Get("privacy_agree"), GameText::Get("privacy_refuse"),
      [alive] {
        if (!alive.expired()) OnConsentGiven();
      },
      [alive, panel] {
        if (!alive.expired()) OnConsentRefused(panel.get());
      });
}

void ConsentGate::OnConsentGiven() {
  ServiceConsent::RecordAgreement();
  ServiceConsent::Set(ServiceConsent::State::Given);
  engine::Log::Info("consent given: the outside services start");
  StartHub();
}

void ConsentGate::OnConsentRefused(PrivacyUI* panel) {
  ServiceConsent::Set(ServiceConsent::State::Refused);
  engine::Log::Info("consent refused: every outside service stays off");
  if (panel) panel->Hide();
  Dialogs::Get().ShowFlyTip(GameText::Get("privacy_refused_tip"), kRefusedTipSeconds);
}

void ConsentGate::ShowProgressNotKept() {
  engine::Log::Warning(
      "--no-persist: the player's progress will not be kept after this page closes");
  Dialogs::Get().ShowFlyTip(GameText::Get("progress_not_kept"), kProgressNotKeptSeconds);
}

void ConsentGate::ShowNoNetworkBox() {
  Dialogs::Get().ShowMessageBox(
      GameText::Get("no_network_text"), GameText::Get("no_network_ok"), [] {
        // A phone app quits here. On a desktop that would be a dead end for a game that
        // plays offline: the box closes and the game goes on with no outside service
        // (hints then come through the thanks letter).
        if (engine::Application::platform() == engine::RuntimePlatform::Android)
          engine::Application::Quit();
      });
}
