/*
 * Finds the adapter in the current scene, asks for the service record and quits the game.
 * DoExitGame's button goes through ExitGame while the adapter lives and straight to
 * Application::Quit once it is gone, so it quits either way.
 */
#include "sdk/hykb/HykbSDK.h"

#include "core/GameText.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "sdk/SDKManagerV2.h"
#include "ui/Dialogs.h"

HykbSDK* HykbSDK::Existing() {
  // Current() is asked only once a scene manager is known to exist; without one the answer is
  // null.
  if (!engine::SceneManager::HasCurrent()) return nullptr;
  return engine::SceneManager::Current().FindObjectOfType<HykbSDK>();
}

void HykbSDK::Awake() { SetInstance(this); }

void HykbSDK::InitSDK() {
  engine::Log::Info("INIT FCM SDK-------------------");
  if (SDKManagerV2* hub = SDKManagerV2::Instance()) hub->SdkData();
}

void HykbSDK::DoExitGame() {
  engine::Log::Info("do exit game");
  // The box may outlast this object, so its closure holds a Ref and tests it on the press.
  engine::Ref<HykbSDK> self(this);
  Dialogs::Get().ShowMessageBox(GameText::Get(kExitTextKey), GameText::Get("button_ok"), [self] {
    if (HykbSDK* adapter = self.get()) {
      adapter->ExitGame();
    } else {
      engine::Application::Quit();
    }
  });
}

void HykbSDK::ExitGame() {
  engine::Log::Info("do exit game do application quit ----------");
  engine::Application::Quit();
}

void HykbSDK::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<HykbSDK, engine::Behaviour>("HykbSDK")
      .Field("kbUserId", &HykbSDK::kbUserId)
      .Method("InitSDK", &HykbSDK::InitSDK)
      .Method("DoExitGame", &HykbSDK::DoExitGame)
      .Method("ExitGame", &HykbSDK::ExitGame);
}
