#pragma once
// The TapTap SDK as the adapters use it: start-up, the current account, sign-in,
// logout, the compliance session with its result codes, and the payment calls.
// Every callback runs later, on the main thread (the continuations of the SDK's
// asynchronous tasks). A phone build wraps the real SDK; the desktop runs
// SimTapTapService.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/taptap/TapAccount.h"
#include "sdk/taptap/TapInitOptions.h"
#include "sdk/taptap/TapPaymentLimit.h"

class ITapTapService {
 public:
  enum class LoginResult { Success, Cancelled, Failed };

  // No account and no error: nobody is signed in. A non-empty error: the query failed.
  using AccountCallback =
      std::function<void(const std::optional<TapAccount>& account, const std::string& error)>;
  using LoginCallback =
      std::function<void(LoginResult result, const TapAccount& account, const std::string& error)>;
  using ComplianceHandler = std::function<void(int code, const std::string& message)>;
  using PaymentLimitCallback =
      std::function<void(const std::optional<TapPaymentLimit>& limit, const std::string& error)>;
  using PaymentCallback = std::function<void(bool ok, const std::string& error)>;

  virtual ~ITapTapService() = default;

  virtual void Init(const TapInitOptions& options) = 0;
  virtual void GetCurrentAccount(AccountCallback callback) = 0;
  virtual void Login(const std::vector<std::string>& scopes, LoginCallback callback) = 0;
  // Throws std::runtime_error when the SDK refuses (the caller logs it).
  virtual void Logout() = 0;
  virtual void RegisterComplianceHandler(ComplianceHandler handler) = 0;
  virtual void StartCompliance(const std::string& userId) = 0;
  virtual void ExitCompliance() = 0;
  virtual void CheckPaymentLimit(std::int64_t amount, PaymentLimitCallback callback) = 0;
  virtual void SubmitPayment(std::int64_t amount, PaymentCallback callback) = 0;
};
