#include "core/CoreToolboxTypes.h"

#include "core/PoolManager.h"
#include "core/ScreenShot.h"
#include "core/ToastOverlay.h"
#include "core/UIGreyLook.h"
#include "engine/reflect/TypeRegistry.h"

void RegisterCoreToolboxTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::TypeRegistry::Instance();
  r.Register<PoolManager, engine::Behaviour>("PoolManager")
      .Method("Init", &PoolManager::Init)
      .Method("Release", &PoolManager::Release);
  void (ScreenShot::*shot)() = &ScreenShot::ScreenShotEvent;
  r.Register<ScreenShot, engine::Behaviour>("ScreenShot")
      .Field("prefix", &ScreenShot::prefix)
      .Field("channelType", &ScreenShot::channelType)
      .Field("kc", &ScreenShot::kc)
      .Field("i", &ScreenShot::i)
      .Method("ScreenShotEvent", shot);
  r.Register<UIGreyLook, engine::Behaviour>("UIGreyLook")
      .Field("originalColor", &UIGreyLook::originalColor)
      .Field("isGrey", &UIGreyLook::isGrey);
  r.Register<ToastOverlay, engine::Behaviour>("ToastOverlay").Field("message", &ToastOverlay::message);
}
