/*
 * Hands a message to the Android bridge and, on other platforms, also to the drawn overlay.
 */
#include "core/Toast.h"

#include "core/ToastOverlay.h"
#include "engine/log/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Application.h"

void Toast::ShowToast(const std::string& toastMsg, bool /*isLong*/) {
  engine::AndroidBridge* bridge = engine::AndroidBridge::Instance();
  if (!bridge) {
    engine::Log::Warning("Toast: no Android bridge; message '{}' not shown", toastMsg);
    return;
  }
  bridge->ShowToast(toastMsg);
  // Android already shows its own toast, so the overlay would double it.
  if (engine::Application::platform() != engine::RuntimePlatform::Android)
    ToastOverlay::Show(toastMsg);
}
