/*
 * Answers capability questions with fixed values in the Emscripten build and, elsewhere, partly
 * from two process-wide flags that start out true. The setters exist in both builds, but only the
 * non-browser branch reads the flags, so they change nothing in the browser.
 */
#include "engine/platform/Platform.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {
// A function-local static is set up on first use, so even code running during static
// initialisation finds it ready.
bool& ThreadsAllowed() {
  static bool allowed = true;
  return allowed;
}

bool& WebClientAllowed() {
  static bool allowed = true;
  return allowed;
}
}  // namespace

#ifdef __EMSCRIPTEN__
bool Platform::IsWeb() { return true; }
bool Platform::HasThreads() { return false; }
bool Platform::HasFileLocks() { return false; }
bool Platform::HasWebClient() { return false; }
// The page copies the virtual folder to IndexedDB (it owns the sync and its errors).
void Platform::Persist() {
  EM_ASM({
    if (Module.trickpathPersist) Module.trickpathPersist();
  });
}
#else
bool Platform::IsWeb() { return false; }
bool Platform::HasThreads() { return ThreadsAllowed(); }
bool Platform::HasFileLocks() { return true; }
bool Platform::HasWebClient() { return WebClientAllowed(); }
void Platform::Persist() {}
#endif

void Platform::SetThreadsAllowed(bool allowed) { ThreadsAllowed() = allowed; }
void Platform::SetWebClientAllowed(bool allowed) { WebClientAllowed() = allowed; }

}  // namespace engine
