/*
 * Stands in for Android's services on a desktop, answering from copied settings and from memory.
 * The constructor copies the channel, data folder and package list, so later changes to the
 * settings do not reach the bridge. Share and ShowToast record the text before they notify, so a
 * listener that reads the record already finds the new entry.
 */
#include "engine/platform/DesktopAndroidBridge.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

DesktopAndroidBridge::DesktopAndroidBridge(const PlatformSettings& settings)
    : channel_(settings.channel),
      dataDir_(settings.dataDir),
      installedPackages_(settings.installedPackages) {}

void DesktopAndroidBridge::Share(const std::string& text, const std::string& title) {
  Log::Info("Share '{}': {}", title, text);
  shares_.push_back(text);
  shareListeners_.Notify(text, title);
}

bool DesktopAndroidBridge::OpenInStoreApp(const std::string& packageName) {
  Log::Info("Store app unavailable on desktop (asked for '{}')", packageName);
  return false;
}

std::filesystem::path DesktopAndroidBridge::externalStoragePath() const {
  std::filesystem::path folder = dataDir_ / "external";
  std::error_code ec;
  // Succeeds when the folder is already there. After a failure the path is still returned, so a
  // caller cannot tell from the result.
  std::filesystem::create_directories(folder, ec);
  if (ec)
    Log::Error("Cannot create the external storage folder '{}': {}", folder.string(), ec.message());
  return folder;
}

void DesktopAndroidBridge::RequestPermission(const std::string& permission,
                                             PermissionCallback callback) {
  // An empty callback is skipped, since calling an empty std::function throws.
  if (callback) callback(permission, true);
}

void DesktopAndroidBridge::ShowToast(const std::string& text) {
  toasts_.push_back(text);
  toastListeners_.Notify(text);
}

bool DesktopAndroidBridge::IsPackageInstalled(const std::string& packageName) const {
  return std::find(installedPackages_.begin(), installedPackages_.end(), packageName) !=
         installedPackages_.end();
}

}  // namespace engine
