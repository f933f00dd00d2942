/*
 * Imitates an account, compliance and payment service on the desktop. Configure sets the answers
 * and the data folder, and must run before the account file is used. Requests work out their
 * answer at once, or after the sign-in dialog closes, and hand the callback to Later, which puts
 * it on a zero-delay timer so that it never runs inside the request itself. Reset cancels the
 * timers still waiting and clears the session state.
 */
#include "sdk/sim/SimTapTapService.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "core/Util.h"
#include "engine/assets/JsonText.h"
#include "engine/log/Log.h"
#include "engine/time/TimerService.h"
#include "sdk/sim/SimTapSignInPanel.h"

SimTapTapService& SimTapTapService::Instance() {
  static SimTapTapService service;
  return service;
}

void SimTapTapService::Configure(const SimTapSettings& settings,
                                 const std::filesystem::path& dataDir) {
  settings_ = settings;
  dataDir_ = dataDir;
}

void SimTapTapService::Reset() {
  // Cancelled before the handles are cleared, since the handles are what identifies the waiting
  // answers. The data folder and the stored account file are left alone.
  if (engine::TimerService* timers = engine::TimerService::Current()) {
    for (auto& handle : timers_) timers->Cancel(handle);
  }
  timers_.clear();
  handler_ = nullptr;
  nextCode_.reset();
  firstSessionAnswered_ = false;
  initialised_ = false;
  sessionRunning_ = false;
  sessionUser_.clear();
  sessionsStarted_ = 0;
  settings_ = {};
}

void SimTapTapService::Later(std::function<void()> work) {
  engine::TimerService* timers = engine::TimerService::Current();
  if (!timers) {
    // The work is not run directly instead, because callers rely on the answer coming later;
    // without timers their callback is not called.
    engine::Log::Warning("SimTapTapService: no timer service; the answer is dropped");
    return;
  }
  // The handle is stored first and then filled by Schedule, so Reset can find it.
  timers_.emplace_back();
  timers->Schedule(timers_.back(), 0.f, std::move(work));
}

void SimTapTapService::Init(const TapInitOptions& options) {
  initialised_ = true;
  // The client id is logged as it is, the token only as set or empty.
  engine::Log::Info("SimTapTapService: started (client id {}, token {}, region {}, log {})",
                    options.clientId.empty() ? "<empty>" : options.clientId,
                    options.clientToken.empty() ? "<empty>" : "<set>",
                    options.regionChina ? "China" : "global", options.enableLog);
}

std::optional<TapAccount> SimTapTapService::ReadAccount() const {
  std::ifstream in(AccountPath());
  // No file simply means nobody is signed in, so there is no warning; a file with the wrong
  // content gets one below.
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto json = engine::JsonText::Parse(text.str(), error);
  if (!json || !json->is_object() || !json->contains("unionId") ||
      !(*json)["unionId"].is_string() || !json->contains("name") || !(*json)["name"].is_string()) {
    engine::Log::Warning("SimTapTapService: {} is not an account record; nobody is signed in",
                         AccountPath().string());
    return std::nullopt;
  }
  return TapAccount{(*json)["unionId"].get<std::string>(), (*json)["name"].get<std::string>()};
}

void SimTapTapService::WriteAccount(const TapAccount& account) const {
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  // Written beside the real file and renamed over it, so the old account is not overwritten in
  // place. The inner block closes the stream before the rename, which puts the text on disk under
  // the temporary name first.
  const std::filesystem::path temp = AccountPath().string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << nlohmann::json{{"unionId", account.unionId}, {"name", account.name}}.dump();
  }
  std::filesystem::rename(temp, AccountPath(), ec);
  if (ec) engine::Log::Error("SimTapTapService: the account could not be stored: {}", ec.message());
}

// The hash makes the id depend on the name alone, so signing in again under the same name gives
// the same account. The result is "sim-" and 16 hex digits, 20 characters.
std::string SimTapTapService::UnionIdFor(const std::string& name) {
  return "sim-" + Util::SHA1Hex(name).substr(0, 16);
}

void SimTapTapService::GetCurrentAccount(AccountCallback callback) {
  // The answer is fixed now, not when the callback runs: a Logout in between does not change it.
  // No account with an empty error means nobody is signed in; no account with a text means the
  // query failed.
  const bool fails = settings_.accountQueryFails;
  std::optional<TapAccount> account = fails ? std::nullopt : ReadAccount();
  Later([callback, account, fails] {
    if (callback) callback(account, fails ? "the account service did not answer" : "");
  });
}

// The scopes are ignored. Whichever way it ends, the result goes through Later; a cancelled
// sign-in leaves a stored account untouched.
void SimTapTapService::Login(const std::vector<std::string>&, LoginCallback callback) {
  if (settings_.loginFails) {
    Later([callback] {
      if (callback) callback(LoginResult::Failed, {}, "simulated login failure");
    });
    return;
  }
  SimTapSignInPanel* panel = SimTapSignInPanel::FindOrCreate();
  if (!panel) {
    Later([callback] {
      if (callback) callback(LoginResult::Failed, {}, "the sign-in dialog could not be shown");
    });
    return;
  }
  panel->Show([this, callback](bool signedIn, const std::string& name) {
    if (!signedIn) {
      Later([callback] {
        if (callback) callback(LoginResult::Cancelled, {}, "");
      });
      return;
    }
    const TapAccount account{UnionIdFor(name), name};
    // Stored before the answer is queued, so GetCurrentAccount can already read the account when
    // the success callback runs.
    WriteAccount(account);
    Later([callback, account] {
      if (callback) callback(LoginResult::Success, account, "");
    });
  });
}

void SimTapTapService::Logout() {
  std::error_code ec;
  // Removing a file that is not there is no error, so a second Logout passes quietly. Other
  // failures are thrown to the caller directly, not reported through a callback.
  std::filesystem::remove(AccountPath(), ec);
  if (ec) throw std::runtime_error("the account could not be forgotten: " + ec.message());
}

void SimTapTapService::RegisterComplianceHandler(ComplianceHandler handler) {
  handler_ = std::move(handler);
}

void SimTapTapService::StartCompliance(const std::string& userId) {
  sessionRunning_ = true;
  sessionUser_ = userId;
  ++sessionsStarted_;
  // A code set for the next session wins, then the configured code for the first session, then
  // 500. With complianceCode 1001 and nothing else set, the first session answers 1001 and the
  // second 500.
  int code = 500;
  if (nextCode_) {
    code = *nextCode_;
    nextCode_.reset();
  } else if (!firstSessionAnswered_) {
    code = settings_.complianceCode;
  }
  // Set even when nextCode_ was used, so the configured code then no longer applies until Reset.
  firstSessionAnswered_ = true;
  Later([this, code] {
    // The handler is looked up when the timer fires, so one registered after StartCompliance still
    // gets the code.
    if (handler_)
      handler_(code, code == 500 ? "" : "simulated compliance result " + std::to_string(code));
  });
}

// Only the flag changes: sessionUser_ stays readable and an answer already queued still arrives.
void SimTapTapService::ExitCompliance() { sessionRunning_ = false; }

void SimTapTapService::CheckPaymentLimit(std::int64_t amount, PaymentLimitCallback callback) {
  // The amount does not affect the status; it only appears in the text, 600 giving "payment of
  // 600".
  const TapPaymentLimit limit{settings_.paymentStatus, "sim",
                              "payment of " + std::to_string(amount)};
  Later([callback, limit] {
    if (callback) callback(limit, "");
  });
}

void SimTapTapService::SubmitPayment(std::int64_t, PaymentCallback callback) {
  Later([callback] {
    if (callback) callback(true, "");
  });
}
