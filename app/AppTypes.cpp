/*
 * Runs the studio, Main and FcmPanel registrations once per process; a static flag turns later
 * calls into no-ops.
 */
#include "app/AppTypes.h"

#include "app/FcmPanel.h"
#include "app/Main.h"
#include "engine/reflect/TypeRegistry.h"
#include "studio/StudioTypes.h"

void RegisterAppTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  RegisterStudioTypes();
  Main::RegisterType(registry);
  FcmPanel::RegisterType(registry);
}
