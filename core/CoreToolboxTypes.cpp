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
  PoolManager::RegisterType(r);
  ScreenShot::RegisterType(r);
  UIGreyLook::RegisterType(r);
  ToastOverlay::RegisterType(r);
}
