/*
 * Passes the engine's shared type registry to the pool, screenshot, grey-look and toast classes,
 * with a static flag that lets only the first call through.
 */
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
  auto& registry = engine::TypeRegistry::Instance();
  PoolManager::RegisterType(registry);
  ScreenShot::RegisterType(registry);
  UIGreyLook::RegisterType(registry);
  ToastOverlay::RegisterType(registry);
}
