#pragma once
// Opens web and mail addresses with the desktop's opener (xdg-open). The address is
// handed over as one argument of a directly started process, never through a shell,
// so nothing in it is interpreted. Only http://, https:// and mailto: addresses pass.
// In the browser build the page opens the address in a new tab instead.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
 public:
  // Starts a program found on PATH with these arguments (argv[0] is the program);
  // false when it cannot be started.
  using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

  // http, https (with "://") and mailto, any letter case; no control characters.
  static bool IsAllowed(const std::string& url);
  // The process to start for an allowed address: {"xdg-open", url}.
  static std::vector<std::string> CommandFor(const std::string& url);
  // Starts the opener for an allowed address (false, logged, when refused or it fails).
  static bool Open(const std::string& url);

  // Replaces the way processes are started (tests); an empty one restores SpawnDetached.
  static void SetSpawner(Spawner spawner);
  // posix_spawnp with the process environment; the child is reaped in the background
  // (without threads: by the next call, so at most one finished child waits).
  static bool SpawnDetached(const std::vector<std::string>& argv);

 private:
  static bool OpenInPage(const std::string& url);
};

}  // namespace engine
