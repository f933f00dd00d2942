#pragma once
// Engine log: three levels, one global switch (the bootstrap's debug flag turns it
// off), and listeners so the headless driver can echo lines as JSON. Every line is
// cut to LogText::kMaxLineBytes; quote outside input with LogText::Quote.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string&)>;

  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // When false, lines still reach listeners but are not printed to stderr.
  static void SetEchoToStderr(bool echo);
  // Lines below `level` reach listeners (the log file, the driver) but not stderr.
  // Info by default; a player's terminal gets warnings and errors only.
  static void SetTerminalLevel(LogLevel level);

  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  static void Write(LogLevel level, std::string_view text);

  template <typename... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    if (IsEnabled()) Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> f, Args&&... args) {
    if (IsEnabled()) Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    if (IsEnabled()) Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
  }

  static const char* LevelName(LogLevel level);
};

}  // namespace engine
