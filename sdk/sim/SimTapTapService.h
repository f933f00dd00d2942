#pragma once
// The desktop stand-in for the TapTap SDK. The current account is remembered in the
// data folder (kAccountFile: union id and name, nothing secret); Login shows the
// game's sign-in dialog (SimTapSignInPanel); Logout forgets the account. The
// compliance session answers the chosen code (SimTapSettings; `taptap compliance CODE`)
// for its first session and 500 afterwards. Payments answer the set status.
// Every callback runs in a later frame on the main thread, as the SDK's do.
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/time/TimerHandle.h"
#include "sdk/sim/SimTapSettings.h"
#include "sdk/taptap/ITapTapService.h"

class SimTapTapService : public ITapTapService {
 public:
  static constexpr const char* kAccountFile = "taptap_account.json";

  static SimTapTapService& Instance();

  void Configure(const SimTapSettings& settings, const std::filesystem::path& dataDir);
  // The next compliance session answers `code` (once).
  void SetNextComplianceCode(int code) { nextCode_ = code; }
  // Forgets the handler, sessions and pending callbacks (tests, shutdown).
  void Reset();

  void Init(const TapInitOptions& options) override;
  void GetCurrentAccount(AccountCallback callback) override;
  void Login(const std::vector<std::string>& scopes, LoginCallback callback) override;
  void Logout() override;
  void RegisterComplianceHandler(ComplianceHandler handler) override;
  void StartCompliance(const std::string& userId) override;
  void ExitCompliance() override;
  void CheckPaymentLimit(std::int64_t amount, PaymentLimitCallback callback) override;
  void SubmitPayment(std::int64_t amount, PaymentCallback callback) override;

  bool initialised() const { return initialised_; }
  bool sessionRunning() const { return sessionRunning_; }
  const std::string& sessionUser() const { return sessionUser_; }
  int sessionsStarted() const { return sessionsStarted_; }

  std::optional<TapAccount> ReadAccount() const;
  void WriteAccount(const TapAccount& account) const;
  // The union id the stand-in gives an account name (stable per name).
  static std::string UnionIdFor(const std::string& name);

 private:
  void Later(std::function<void()> work);
  std::filesystem::path AccountPath() const { return dataDir_ / kAccountFile; }

  SimTapSettings settings_;
  std::filesystem::path dataDir_;
  std::optional<int> nextCode_;
  bool firstSessionAnswered_ = false;
  ComplianceHandler handler_;
  bool initialised_ = false;
  bool sessionRunning_ = false;
  std::string sessionUser_;
  int sessionsStarted_ = 0;
  std::vector<engine::TimerHandle> timers_;
};
