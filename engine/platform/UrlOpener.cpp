/*
 * Checks an address against the allowed schemes, then hands it to the page or to a child process.
 * Open is the way in: a refused address gets no further than a log line, the web build goes to
 * OpenInPage, and otherwise the command goes to the replacement spawner if one is set, else to
 * SpawnDetached. A finished child stays a zombie until it is waited for, so a detached thread does
 * that, or, without threads, later starts poll a shared list of pids.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

extern char** environ;

namespace engine {
namespace {
// A local static is built on first use, so the spawner can be set at any point of start-up.
UrlOpener::Spawner& CurrentSpawner() {
  static UrlOpener::Spawner spawner;
  return spawner;
}

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  // std::equal reads prefix.size() characters of s, so a shorter s must be turned away first.
  if (s.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

#ifndef __EMSCRIPTEN__
// Without threads, children started earlier are reaped here, without waiting.
std::vector<pid_t>& Unreaped() {
  static std::vector<pid_t> pids;
  return pids;
}

void ReapFinished() {
  auto& pids = Unreaped();
  pids.erase(std::remove_if(pids.begin(), pids.end(),
                            [](pid_t pid) {
                              int status = 0;
                              // Zero means still running, so the pid stays listed. The pid itself
                              // (finished) or -1 (nothing to wait for) drops it.
                              return waitpid(pid, &status, WNOHANG) != 0;
                            }),
             pids.end());
}
#endif
}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
  bool control = std::any_of(url.begin(), url.end(),
                             [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
  if (control) return false;
  for (const char* scheme : {"http://", "https://", "mailto:"}) {
    if (StartsWithNoCase(url, scheme) && url.size() > std::char_traits<char>::length(scheme))
      return true;
  }
  return false;
}

std::vector<std::string> UrlOpener::CommandFor(const std::string& url) { return {"xdg-open", url}; }

bool UrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    Log::Warning("UrlOpener: refused '{}' (only http, https and mailto addresses open)", url);
    return false;
  }
  if (Platform::IsWeb()) return OpenInPage(url);
  auto argv = CommandFor(url);
  bool started = CurrentSpawner() ? CurrentSpawner()(argv) : SpawnDetached(argv);
  if (!started) Log::Warning("UrlOpener: could not start {} for '{}'", argv[0], url);
  return started;
}

void UrlOpener::SetSpawner(Spawner spawner) { CurrentSpawner() = std::move(spawner); }

bool UrlOpener::SpawnDetached(const std::vector<std::string>& argv) {
#ifdef __EMSCRIPTEN__
  return false;  // a page starts no processes (Open hands the address to the page)
#else
  if (argv.empty()) return false;
  // These pointers borrow the strings in argv, which outlives the spawn call. The list must end in
  // a null pointer, as exec expects.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  if (!Platform::HasThreads()) {
    ReapFinished();
    Unreaped().push_back(pid);
    return true;
  }
  // The pid is captured by value because this function returns while the thread may still be
  // waiting.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
#endif
}

#ifdef __EMSCRIPTEN__
bool UrlOpener::OpenInPage(const std::string& url) {
  // noopener: the opened page gets no handle back to the game's tab.
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
  return true;
}
#else
bool UrlOpener::OpenInPage(const std::string& url) { return false; }
#endif

}  // namespace engine
