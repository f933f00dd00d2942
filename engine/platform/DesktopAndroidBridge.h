#pragma once
// The Android services as a desktop has them: the channel and the installed
// packages come from the settings, "external storage" is <data>/external, every
// permission is granted (the callback runs at once), there is no store app, and
// toasts and shares are recorded and told to listeners, which show them in the game
// (the UI) or print them (the headless driver).
#include <string>
#include <vector>

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/ListenerList.h"
#include "engine/platform/PlatformSettings.h"

namespace engine {

class DesktopAndroidBridge : public AndroidBridge {
 public:
  explicit DesktopAndroidBridge(const PlatformSettings& settings);

  std::string channel() const override { return channel_; }
  void Share(const std::string& text, const std::string& title) override;
  bool OpenInStoreApp(const std::string& packageName) override;
  std::filesystem::path externalStoragePath() const override;
  void RequestPermission(const std::string& permission, PermissionCallback callback) override;
  bool HasPermission(const std::string& permission) const override { return true; }
  void ShowToast(const std::string& text) override;
  bool IsPackageInstalled(const std::string& packageName) const override;

  int AddToastListener(ListenerList<const std::string&>::Listener listener) {
    return toastListeners_.Add(std::move(listener));
  }
  void RemoveToastListener(int id) { toastListeners_.Remove(id); }
  // Called with (text, title).
  int AddShareListener(ListenerList<const std::string&, const std::string&>::Listener listener) {
    return shareListeners_.Add(std::move(listener));
  }
  void RemoveShareListener(int id) { shareListeners_.Remove(id); }

  const std::vector<std::string>& toasts() const { return toasts_; }
  const std::vector<std::string>& shares() const { return shares_; }

 private:
  std::string channel_;
  std::filesystem::path dataDir_;
  std::vector<std::string> installedPackages_;
  std::vector<std::string> toasts_;
  std::vector<std::string> shares_;
  ListenerList<const std::string&> toastListeners_;
  ListenerList<const std::string&, const std::string&> shareListeners_;
};

}  // namespace engine
