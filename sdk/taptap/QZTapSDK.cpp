/*
 * Signs the player in through the TapTap service and passes the account to TapFcm for the
 * compliance session. InitTap runs the whole chain: ids, service start, compliance handler, then
 * CheckLogin, which ends in OnSignedIn directly or by way of Login. Service callbacks arrive
 * later, so those that need this component hold a Ref and give up if it is gone.
 */
#include "sdk/taptap/QZTapSDK.h"

#include <stdexcept>

#include "core/GameText.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/taptap/ITapTapService.h"
#include "sdk/taptap/TapFcm.h"
#include "sdk/taptap/TapTapServices.h"
#include "studio/Bootstrap.h"
#include "ui/Dialogs.h"

namespace {

// Null on a build without a service; each caller tests for that and skips its work.
ITapTapService* Service() {
  ITapTapService* service = TapTapServices::Current();
  if (!service) engine::Log::Warning("QZTapSDK: no TapTap service on this build");
  return service;
}

}  // namespace

// Checks for a current scene first, so it can be called while none is loaded.
QZTapSDK* QZTapSDK::Existing() {
  if (!engine::SceneManager::HasCurrent()) return nullptr;
  return engine::SceneManager::Current().FindObjectOfType<QZTapSDK>();
}

void QZTapSDK::Awake() { SetInstance(this); }

void QZTapSDK::InitTap() {
  engine::Log::Info("Init Tap --------------1");
  InitId();
  InitSDK();
  if (TapFcm* fcm = tapFcm.get()) {
    fcm->gameObject()->SetActive(true);
    // Registers the compliance handler before CheckLogin, because a sign-in starts the session
    // whose results that handler receives.
    fcm->InitFCM(false);
  }
  CheckLogin();
  engine::Log::Info("Init Tap --------------2");
}

void QZTapSDK::InitId() {
  SDKManagerV2* hub = SDKManagerV2::Instance();
  const SDKDataV2* data = hub ? hub->SdkData() : nullptr;
  // Without a hub or record the ids keep their present values.
  if (!data) return;
  clientId = data->tapClientId;
  clientToken = data->tapClientToken;
  serverUrl = data->tapServerUrl;
}

void QZTapSDK::InitSDK() {
  // Reads the ids again, so InitSDK also works when called without InitTap.
  InitId();
  ITapTapService* service = Service();
  if (!service) return;
  TapInitOptions options;
  options.clientId = clientId;
  options.clientToken = clientToken;
  options.serverUrl = serverUrl;
  Bootstrap* main = Bootstrap::Current();
  options.enableLog = main && main->Debug();
  service->Init(options);
}

void QZTapSDK::CheckLogin() {
  ITapTapService* service = Service();
  if (!service) return;
  engine::Ref<QZTapSDK> self(this);
  service->GetCurrentAccount(
      [self](const std::optional<TapAccount>& account, const std::string& error) {
        QZTapSDK* tap = self.get();
        if (!tap) return;
        // A failed query is only logged. Login starts just when the query succeeded and found
        // nobody signed in.
        if (!error.empty()) {
          engine::Log::Info("获取用户信息失败 {}", error);
          return;
        }
        if (!account) {
          tap->Login();
          return;
        }
        engine::Log::Info("user Id : {}", account->unionId);
        tap->OnSignedIn(account->unionId, account->name);
      });
}

void QZTapSDK::Login() {
  ITapTapService* service = Service();
  if (!service) return;
  engine::Ref<QZTapSDK> self(this);
  service->Login({"public_profile"}, [self](ITapTapService::LoginResult result,
                                            const TapAccount& account, const std::string& error) {
    QZTapSDK* tap = self.get();
    if (!tap) return;
    switch (result) {
      case ITapTapService::LoginResult::Success:
        engine::Log::Info("登录成功，当前用户 ID：{}", account.unionId);
        tap->OnSignedIn(account.unionId, account.name);
        return;
      case ITapTapService::LoginResult::Cancelled:
        engine::Log::Info("用户取消登录");
        break;
      case ITapTapService::LoginResult::Failed:
        engine::Log::Info("登录失败，出现异常：{}", error);
        break;
    }
    // Reached after a cancelled or failed login, since success returns above. The box leads back
    // to Login, so the cycle repeats until a login succeeds.
    tap->ShowLoginAgainBox();
  });
}

// Common end of both sign-in routes. The compliance session is keyed by the union id; the name is
// just stored and logged.
void QZTapSDK::OnSignedIn(const std::string& unionId, const std::string& name) {
  userName = name;
  engine::Log::Info(" user Name:    {}", name);
  if (TapFcm* fcm = tapFcm.get()) fcm->CallFcm(unionId, true);
}

void QZTapSDK::ShowLoginAgainBox() {
  engine::Ref<QZTapSDK> self(this);
  Dialogs::Get().ShowMessageBox(GameText::Get(kLoginFailedTextKey), GameText::Get("button_ok"),
                                [self] {
                                  if (QZTapSDK* tap = self.get()) tap->Login();
                                });
}

void QZTapSDK::Logout() {
  try {
    // Ends the compliance session before the account is signed out. A throw from either step is
    // logged here and does not reach the caller.
    if (TapFcm* fcm = tapFcm.get()) fcm->Exit();
    if (ITapTapService* service = Service()) service->Logout();
  } catch (const std::exception& e) {
    engine::Log::Info("TapLogout error：{}", e.what());
  }
}

// Reports an amount to the service; the outcome is only logged, so the caller learns nothing of a
// failure.
void QZTapSDK::SubmitPayment(std::int64_t amount) {
  ITapTapService* service = Service();
  if (!service) return;
  service->SubmitPayment(amount, [](bool ok, const std::string& error) {
    if (ok) {
      engine::Log::Info("上报成功");
    } else {
      engine::Log::Info("上报异常{}", error);
    }
  });
}

// The return value is true in every case and says nothing about the limit. The answer comes later
// through cb, which is called with true only for status 1; on an error, a missing limit or another
// status it is not called.
bool QZTapSDK::CheckPaymentLimit(std::int64_t amount, std::function<void(bool)> cb) {
  ITapTapService* service = Service();
  if (!service) return true;
  engine::Ref<QZTapSDK> self(this);
  service->CheckPaymentLimit(amount, [self, amount, cb](const std::optional<TapPaymentLimit>& limit,
                                                        const std::string& error) {
    if (!error.empty() || !limit) {
      engine::Log::Info("充值异常{}", error);
      return;
    }
    if (limit->status != 1) return;
    engine::Log::Info("title: {} desc: {}", limit->title, limit->description);
    if (cb) cb(true);
    // The amount is reported after cb has run, and only if this component still exists; cb itself
    // does not depend on that.
    if (QZTapSDK* tap = self.get()) tap->SubmitPayment(amount);
  });
  return true;
}

void QZTapSDK::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<QZTapSDK, engine::Behaviour>("QZTapSDK")
      .Field("tapFcm", &QZTapSDK::tapFcm)
      .Field("characterId", &QZTapSDK::characterId)
      .Method("InitTap", &QZTapSDK::InitTap)
      .Method("CheckLogin", &QZTapSDK::CheckLogin)
      .Method("Login", &QZTapSDK::Login)
      .Method("Logout", &QZTapSDK::Logout);
}
