#include "engine/log/Log.h"

#include <cstdio>
#include <map>

#include "engine/log/LogText.h"

namespace engine {
namespace {
struct LogState {
  bool enabled = true;
  bool echo = true;
  LogLevel terminalLevel = LogLevel::Info;
  int nextId = 1;
  std::map<int, Log::Listener> listeners;
};
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }
void Log::SetEchoToStderr(bool echo) { State().echo = echo; }
void Log::SetTerminalLevel(LogLevel level) { State().terminalLevel = level; }

int Log::AddListener(Listener listener) {
  int id = State().nextId++;
  State().listeners.emplace(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (!s.enabled) return;
  // Outside input in a message (a huge key, an echoed answer) must not flood the log.
  std::string line = LogText::Cap(text);
  if (s.echo && level >= s.terminalLevel)
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
  // Copy so a listener may remove itself while being called.
  auto listeners = s.listeners;
  for (auto& [id, fn] : listeners) fn(level, line);
}

}  // namespace engine
