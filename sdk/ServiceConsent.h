#pragma once
// Whether outside services (ad networks, analytics, store services) may run in
// this process. A build or run without the consent gate never asks: NotAsked lets
// the services run as before. While the player is being asked (Asking), after a
// refusal (Refused) and in a run that started without network (Offline: the
// services never start) nothing is started, requested, recorded or sent: the hub's
// advertising operations and the analytics calls return at once.
//
// The rule of asking, for every gate (ConsentGate, SDKManager): no question on GooglePlay
// and TapIO, for Brimble on HYKB and 4399, once the player agreed (1 under
// kAgreedKey, "showPrivacy"), or without a consent panel. Main thread only.
#include "studio/UConst.h"

class ServiceConsent {
 public:
  enum class State { NotAsked, Asking, Given, Refused, Offline };

  ServiceConsent() = delete;

  static constexpr const char* kAgreedKey = UConst::Key_ShowPrivacy;

  // Whether a gate may start the services without asking; `havePanel` says whether a
  // consent panel exists.
  static bool NotNeeded(bool havePanel);
  // Stores the agreement, so no later start asks again.
  static void RecordAgreement();

  static State state() { return state_; }
  static void Set(State state) { state_ = state; }
  static bool ServicesAllowed() { return state_ == State::NotAsked || state_ == State::Given; }
  static bool Refused() { return state_ == State::Refused; }
  // Refused or Offline: no service will run for the rest of this run.
  static bool OffForTheRun() { return state_ == State::Refused || state_ == State::Offline; }

 private:
  static inline State state_ = State::NotAsked;
};
