/*
 * Answers questions about the running program from one shared state object. Configure fills it
 * from the settings, and the other calls read or change it. Opened addresses and quit requests are
 * noted there as well as passed on to listeners, the opener or the quit handler. Nothing here
 * locks the state.
 */
#include "engine/platform/Application.h"

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"

namespace engine {
namespace {
constexpr int kDefaultFrameRate = 30;

struct ApplicationState {
  PlatformSettings settings;
  Application::UrlMode urlMode = Application::UrlMode::Record;
  std::vector<std::string> openedUrls;
  ListenerList<const std::string&> urlListeners;
  std::function<void()> quitHandler;
  bool quitRequested = false;
  int targetFrameRate = kDefaultFrameRate;
};

ApplicationState& State() {
  // Built on first use, so a call made during static initialisation still finds it ready.
  static ApplicationState state;
  return state;
}
}  // namespace

// Leaves the opened addresses, URL listeners and quit handler as they were; Reset is what clears
// those.
void Application::Configure(const PlatformSettings& settings) {
  ApplicationState& s = State();
  s.settings = settings;
  s.urlMode = settings.headless ? UrlMode::Record : UrlMode::Launch;
  s.quitRequested = false;
  s.targetFrameRate = kDefaultFrameRate;
  Platform::SetThreadsAllowed(!settings.noThreads);
}

void Application::Reset() {
  State() = ApplicationState{};
  Platform::SetThreadsAllowed(true);
  Platform::SetWebClientAllowed(true);
}

const PlatformSettings& Application::settings() { return State().settings; }

RuntimePlatform Application::platform() {
#if defined(__ANDROID__)
  // Decided at compile time; a build for neither Android nor Emscripten reports LinuxPlayer.
  return RuntimePlatform::Android;
#elif defined(__EMSCRIPTEN__)
  return RuntimePlatform::WebGLPlayer;
#else
  return RuntimePlatform::LinuxPlayer;
#endif
}

bool Application::developmentMode() { return State().settings.developmentMode; }

const std::string& Application::version() { return State().settings.version; }

void Application::Quit() {
  // Set before the handler runs, so the handler already sees quitRequested() as true. With no
  // handler the flag is all that changes.
  State().quitRequested = true;
  if (State().quitHandler) State().quitHandler();
}

bool Application::quitRequested() { return State().quitRequested; }

void Application::SetQuitHandler(std::function<void()> handler) {
  State().quitHandler = std::move(handler);
}

bool Application::OpenURL(const std::string& url) {
  if (!UrlOpener::IsAllowed(url)) {
    Log::Warning("Application: refused to open '{}' (only http, https and mailto addresses open)",
                 url);
    return false;
  }
  ApplicationState& s = State();
  // Recorded and announced before any launch, so an address stays in the list even when the opener
  // fails. Record mode then returns true without launching anything.
  s.openedUrls.push_back(url);
  s.urlListeners.Notify(url);
  return s.urlMode == UrlMode::Record || UrlOpener::Open(url);
}

void Application::SetUrlMode(UrlMode mode) { State().urlMode = mode; }
Application::UrlMode Application::urlMode() { return State().urlMode; }
const std::vector<std::string>& Application::openedUrls() { return State().openedUrls; }

int Application::AddUrlListener(ListenerList<const std::string&>::Listener listener) {
  return State().urlListeners.Add(std::move(listener));
}

void Application::RemoveUrlListener(int id) { State().urlListeners.Remove(id); }

NetworkReachability Application::internetReachability() {
  // Follows the offline setting alone; no connection is tested.
  return State().settings.offline ? NetworkReachability::NotReachable
                                  : NetworkReachability::ReachableViaLocalAreaNetwork;
}

SystemLanguage Application::systemLanguage() { return State().settings.language; }

int Application::targetFrameRate() { return State().targetFrameRate; }

void Application::set_targetFrameRate(int fps) {
  // Zero and negative rates select the default: -1 gives 30.
  State().targetFrameRate = fps > 0 ? fps : kDefaultFrameRate;
}

std::filesystem::path Application::persistentDataPath() {
  PlatformSettings& settings = State().settings;
  // The default is stored in the settings, so it is worked out once and settings() shows it from
  // then on.
  if (settings.dataDir.empty())
    settings.dataDir = PlatformSettings::DefaultDataDir(ProcessEnvironment());
  std::error_code ec;
  // Runs on every call; a folder that exists is no error. On failure the path is still returned,
  // so callers must expect their writes to fail.
  std::filesystem::create_directories(settings.dataDir, ec);
  if (ec)
    Log::Error("Application: cannot create the data folder '{}': {}", settings.dataDir.string(),
               ec.message());
  return settings.dataDir;
}

}  // namespace engine
