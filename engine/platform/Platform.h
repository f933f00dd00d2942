#pragma once
// What the machine the game runs on can do, asked in one place so that game and
// engine code never test for a platform themselves. The browser build has no
// threads, no TLS web client and no file locks, and keeps its files in the page's
// IndexedDB. A desktop run can give up its threads (--no-threads, tests), so the
// single-threaded paths the browser takes also run and are tested on the desktop.
namespace engine {

class Platform {
 public:
  // The browser (WebAssembly) build.
  static bool IsWeb();
  // Worker threads may be started (never in the browser; off on the desktop when
  // SetThreadsAllowed(false)).
  static bool HasThreads();
  static void SetThreadsAllowed(bool allowed);
  // Files can be locked against another process (not in the browser's virtual
  // folder, where one game runs per tab).
  static bool HasFileLocks();
  // An HTTP(S) client exists for WebRequest (never in the browser, which has no TLS
  // client for us; off on the desktop when SetWebClientAllowed(false), for tests).
  static bool HasWebClient();
  static void SetWebClientAllowed(bool allowed);
  // Tells the store behind the data folder that a file was written (the browser's
  // IndexedDB, which the page syncs); nothing to do on the desktop.
  static void Persist();
};

}  // namespace engine
