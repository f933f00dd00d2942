#pragma once
// The running application: a static facade over the PlatformSettings given to
// Configure at start-up (before that, defaults: desktop, English, online, 30 fps,
// addresses recorded instead of opened).
//
// Opening addresses: every accepted address is recorded and told to the URL
// listeners (the headless driver prints it); with UrlMode::Launch it is also handed
// to the desktop opener. Configure picks Launch for a windowed run, Record headless.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/ListenerList.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

class Application {
 public:
  enum class UrlMode { Record, Launch };

  static void Configure(const PlatformSettings& settings);
  // Back to the defaults (tests).
  static void Reset();
  static const PlatformSettings& settings();

  static RuntimePlatform platform();
  static bool developmentMode();
  // The game's "desktop editor" cases: the same as developmentMode.
  static bool isEditor() { return developmentMode(); }
  static const std::string& version();

  // Asks the run loop to end; the runner installs the handler that does it.
  static void Quit();
  static bool quitRequested();
  static void SetQuitHandler(std::function<void()> handler);

  // False (logged) for anything but http, https and mailto addresses.
  static bool OpenURL(const std::string& url);
  static void SetUrlMode(UrlMode mode);
  static UrlMode urlMode();
  static const std::vector<std::string>& openedUrls();
  static int AddUrlListener(ListenerList<const std::string&>::Listener listener);
  static void RemoveUrlListener(int id);

  static NetworkReachability internetReachability();
  static SystemLanguage systemLanguage();
  // Frames per second the windowed runner paces to.
  static int targetFrameRate();
  static void set_targetFrameRate(int fps);
  // The user's data folder, created when first asked for.
  static std::filesystem::path persistentDataPath();
};

}  // namespace engine
