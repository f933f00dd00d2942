#pragma once
// Services only the Android side of the game provides (the Java bridge there), as
// an interface; the desktop build ships DesktopAndroidBridge. Instance() is the one
// the bootstrap installed (null before that); it is not owned here.
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class AndroidBridge {
 public:
  // Called with the permission's name and whether it was granted. On Android the
  // answer comes later, from the system dialog; never rely on it arriving at once.
  using PermissionCallback = std::function<void(const std::string& permission, bool granted)>;

  virtual ~AndroidBridge() = default;

  static AndroidBridge* Instance();
  static void SetInstance(AndroidBridge* bridge);

  // The distribution channel the build was made for ("desktop", a store's name, ...).
  virtual std::string channel() const = 0;
  virtual void Share(const std::string& text, const std::string& title) = 0;
  // Opens the game's page in the store app; false when there is none.
  virtual bool OpenInStoreApp(const std::string& packageName) = 0;
  // A folder the game may write to outside its private data; created when asked for.
  virtual std::filesystem::path externalStoragePath() const = 0;
  virtual void RequestPermission(const std::string& permission, PermissionCallback callback) = 0;
  virtual bool HasPermission(const std::string& permission) const = 0;
  // A short message over the game.
  virtual void ShowToast(const std::string& text) = 0;
  virtual bool IsPackageInstalled(const std::string& packageName) const = 0;
};

}  // namespace engine
