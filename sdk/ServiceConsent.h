#pragma once
// Whether outside services (ad networks, analytics, store services) may run in
// this process. A build or run without the consent gate never asks: NotAsked lets
// the services run as before. While the player is being asked (Asking) and after a
// refusal (Refused) nothing is started, requested, recorded or sent: the hub's
// advertising operations and the analytics calls return at once. Main thread only.
class ServiceConsent {
 public:
  enum class State { NotAsked, Asking, Given, Refused };

  ServiceConsent() = delete;

  static State state() { return state_; }
  static void Set(State state) { state_ = state; }
  static bool ServicesAllowed() { return state_ == State::NotAsked || state_ == State::Given; }
  static bool Refused() { return state_ == State::Refused; }

 private:
  static inline State state_ = State::NotAsked;
};
