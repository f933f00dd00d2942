#pragma once
// The TapTap account adapter: starts the TapTap SDK, signs the player in and starts
// the compliance session (TapFcm) for the account. Sign-in asks for the current
// account first; without one it logs in (scope "public_profile"). A cancelled or
// failed login shows a one-button box whose button starts the login again: there is
// no way on without an account. The client token is a secret and never logged.
// Registers itself as the single instance when its object wakes. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}  // namespace engine
class TapFcm;

class QZTapSDK : public Singleton<QZTapSDK> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* kLoginFailedTextKey = "store_login_failed";  // language-file key

  std::string clientId;
  std::string clientToken;  // secret
  std::string serverUrl;
  std::string userName;  // run-time
  engine::Ref<TapFcm> tapFcm;
  std::string characterId;  // not set by this game

  // The awoken instance, if any (never creates one).
  static QZTapSDK* Existing();

  void Awake() override;

  void InitTap();
  void InitId();
  void InitSDK();
  void CheckLogin();
  void Login();
  void Logout();
  void SubmitPayment(std::int64_t amount);
  bool CheckPaymentLimit(std::int64_t amount, std::function<void(bool)> cb);

 private:
  void OnSignedIn(const std::string& unionId, const std::string& name);
  void ShowLoginAgainBox();
};
