#pragma once
// The TapTap compliance (anti-addiction) session for the signed-in account. The
// result handler logs every code and acts on it:
//   500  toast "verified" (fcm_verified), play continues     1095  nothing (a minor was allowed)
//   1001 switch account: a fresh user identifier, the session restarts under it
//   1000, 1030, 1100, 1200, 9002  DoExitGame with the code's explanation
// DoExitGame's box has one button, which ends the session and quits.
// Sits on an inactive child of QZTapSDK until InitTap activates it. Main thread only.
#include <string>

#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TapFcm : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  static constexpr const char* kExitTextKey = "fcm_failed";  // language-file key

  std::string clientId;
  bool tapLogin = false;  // as InitFCM was given it; read by nothing here
  bool tapUser = false;   // the session runs under a TapTap account's id, not our user id
  std::string uId;        // the identifier the session runs under

  void InitFCM(bool tap);
  // Starts the session for `uid`; tUser says it is a TapTap account's id.
  void CallFcm(const std::string& uid, bool tUser = false);
  void Exit();
  void DoExitGame(const std::string& tip);
  // The registered handler (public for the driver's and tests' sake).
  void OnComplianceResult(int code, const std::string& message);
};
