/*
 * Runs the compliance session of the signed-in player and acts on its result codes. InitFCM
 * registers the handler and must come before CallFcm, which starts the session for a user id;
 * results then reach OnComplianceResult, which lets play go on, restarts the session or closes the
 * game through DoExitGame.
 */
#include "sdk/taptap/TapFcm.h"

#include "core/GameText.h"
#include "core/Toast.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "sdk/taptap/ITapTapService.h"
#include "sdk/taptap/TapTapServices.h"
#include "studio/Bootstrap.h"
#include "ui/Dialogs.h"

namespace {

ITapTapService* Service() {
  ITapTapService* service = TapTapServices::Current();
  if (!service) engine::Log::Warning("TapFcm: no TapTap service on this build");
  return service;
}

}  // namespace

void TapFcm::InitFCM(bool tap) {
  tapLogin = tap;
  ITapTapService* service = Service();
  if (!service) return;
  engine::Ref<TapFcm> self(this);
  // The handler can outlive this component, so it holds a Ref and ignores results once the
  // component is gone.
  service->RegisterComplianceHandler([self](int code, const std::string& message) {
    if (TapFcm* fcm = self.get()) fcm->OnComplianceResult(code, message);
  });
}

void TapFcm::CallFcm(const std::string& uid, bool tUser) {
  uId = uid;
  tapUser = tUser;
  if (ITapTapService* service = Service()) service->StartCompliance(uid);
  engine::Log::Info("call fcm : {}", uid);
}

void TapFcm::Exit() {
  if (ITapTapService* service = Service()) service->ExitCompliance();
}

// Shows the common exit text followed by the given reason. The game quits only when the button is
// pressed, and it does so even if this component has gone by then; only the session exit is
// skipped.
void TapFcm::DoExitGame(const std::string& tip) {
  engine::Ref<TapFcm> self(this);
  Dialogs::Get().ShowMessageBox(GameText::Get(kExitTextKey) + tip, GameText::Get("button_ok"),
                                [self] {
                                  if (TapFcm* fcm = self.get()) fcm->Exit();
                                  engine::Application::Quit();
                                });
}

void TapFcm::OnComplianceResult(int code, const std::string& message) {
  engine::Log::Info("code: {} error Message: {}", code, message);
  switch (code) {
    case 500:
      engine::Log::Info("AntiAddiction： 玩家登录后判断当前玩家可以进行游戏");
      Toast::ShowToast(GameText::Get("fcm_verified"));
      break;
    case 1000:
      engine::Log::Info("AntiAddiction： 退出账号   ");
      DoExitGame(GameText::Get("fcm_signed_out"));
      break;
    case 1001: {
      engine::Log::Info("AntiAddiction： 点击切换账号按钮");
      Bootstrap* main = Bootstrap::Current();
      // The switch-account case takes a fresh id from Bootstrap and starts a new session with it.
      // Without a Bootstrap the previous id is used again.
      if (main) uId = main->ResetUserId();
      CallFcm(uId);
      break;
    }
    case 1030:
      engine::Log::Info("AntiAddiction： 未成年玩家当前无法进行游戏");
      DoExitGame(GameText::Get("fcm_minor_blocked"));
      break;
    case 1095:
      // Only logged: the minor may play, so no box is shown and the game is not closed.
      engine::Log::Info("AntiAddiction： 未成年允许游戏弹窗  ");
      break;
    case 1100:
      engine::Log::Info("AntiAddiction： 当前用户因触发应用设置的年龄限制无法进入游戏");
      DoExitGame(GameText::Get("fcm_age_limit"));
      break;
    case 1200:
      engine::Log::Info(
          "AntiAddiction： "
          "数据请求失败，游戏需检查当前设置的应用信息是否正确及判断当前网络连接是否正常");
      DoExitGame(GameText::Get("fcm_request_failed"));
      break;
    case 9002:
      engine::Log::Info("AntiAddiction： 实名过程中点击了关闭实名窗");
      DoExitGame(GameText::Get("fcm_closed"));
      break;
    // Codes not listed are ignored apart from the log line at the top.
    default:
      break;
  }
}

void TapFcm::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TapFcm, engine::Behaviour>("TapFcm")
      .Field("clientId", &TapFcm::clientId)
      .Field("tapLogin", &TapFcm::tapLogin)
      .Field("tapUser", &TapFcm::tapUser)
      .Field("uId", &TapFcm::uId)
      .Method("Exit", &TapFcm::Exit);
}
