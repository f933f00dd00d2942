#include "app/AppTypes.h"

#include "app/FcmPanel.h"
#include "app/Main.h"
#include "engine/reflect/TypeRegistry.h"
#include "studio/StudioTypes.h"

void RegisterAppTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::TypeRegistry& r = engine::TypeRegistry::Instance();
  RegisterStudioTypes();
  r.Register<Main, engine::Behaviour>("Main")
      .Field("isDebug", &Main::isDebug)
      .Field("showVersion", &Main::showVersion)
      .Field("identifier", &Main::identifier)
      .Field("curVersion", &Main::curVersion)
      .Field("gameType", &Main::gameType)
      .Field("channelType", &Main::channelType)
      .Field("adGameList", &Main::adGameList)
      .Method("InitUtid", &Main::InitUtid)
      .Method("ResetUtid", &Main::ResetUtid)
      .Method("SetEnterGameNumber", &Main::SetEnterGameNumber)
      .Method("InitQZGameData", &Main::InitQZGameData)
      .Method("OpenCurGameOnMarket", &Main::OpenCurGameOnMarket)
      .Method("AndroidNativeShare", &Main::AndroidNativeShare)
      .Method("OpenPrivacy", &Main::OpenPrivacy)
      .Method("OpenUserAgreement", &Main::OpenUserAgreement)
      .Method("OpenAgeTip", &Main::OpenAgeTip)
      .Method("OpenPrivacyOzoGame", &Main::OpenPrivacyOzoGame)
      .Method("OpenUserAgreementOzoGame", &Main::OpenUserAgreementOzoGame)
      .Method("CallKBFcm", &Main::CallKBFcm);
  r.Register<FcmPanel, BasePanelUI>("FcmPanel");
}
