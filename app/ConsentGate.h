#pragma once
// The consent gate in front of SDKManagerV2.InitSDKManager. Before any outside
// service starts, the player is asked once (the consent panel) unless
// ServiceConsent's rule needs no asking or a scripted run skips the start-up. The
// question waits until no start-up scene load is running and the consent scene (when
// named) is the active scene. Agreeing stores the agreement and starts the services;
// refusing leaves every outside service off for this run and says so once in a fly
// tip. A refusal is not stored: the next start asks again.
//
// A run that starts without network is offline for good: nothing starts, and a
// message box (whose button quits on Android) waits for the player's scene like the
// question. So does the warning of a run that cannot keep the player's progress
// (--no-persist, a browser without storage). Main thread only.
#include <memory>
#include <string>

#include "engine/object/Ref.h"

class PrivacyUI;

class ConsentGate {
 public:
  ConsentGate() = default;
  ~ConsentGate();
  ConsentGate(const ConsentGate&) = delete;
  ConsentGate& operator=(const ConsentGate&) = delete;

  void StartServices(bool havePanel);
  void GoOffline();
  void WarnThatProgressIsNotKept() { progressWarningPending_ = true; }
  // Asks, or shows the no-network box, once the player's scene is up.
  void Update(engine::Ref<PrivacyUI> panel, const std::string& consentScene);

  bool consentPending() const { return consentPending_; }
  bool noNetworkBoxPending() const { return noNetworkBoxPending_; }
  bool progressWarningPending() const { return progressWarningPending_; }

 private:
  static bool PlayerSceneReady(const std::string& consentScene);
  static void ShowNoNetworkBox();
  static void ShowProgressNotKept();
  static void OnConsentGiven();
  static void OnConsentRefused(PrivacyUI* panel);
  void ShowConsent(engine::Ref<PrivacyUI> panel);

  bool consentPending_ = false;
  bool noNetworkBoxPending_ = false;
  bool progressWarningPending_ = false;
  // Cleared on destruction: an answer after the gate is gone does nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
