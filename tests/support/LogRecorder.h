#pragma once
// Records log lines while alive, so a test can check what a fault reported and how often.
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace testsupport {

class LogRecorder {
 public:
  // Keeps lines at `lowest` and above; every line by default.
  explicit LogRecorder(engine::LogLevel lowest = engine::LogLevel::Info) {
    id_ = engine::Log::AddListener([this, lowest](engine::LogLevel level, const std::string& line) {
      if (level >= lowest) lines.emplace_back(level, line);
    });
  }
  ~LogRecorder() { engine::Log::RemoveListener(id_); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  int Count(const std::string& exact) const {
    int n = 0;
    for (auto& [level, line] : lines) n += line == exact;
    return n;
  }
  int Count(engine::LogLevel level, const std::string& exact) const {
    int n = 0;
    for (auto& [l, line] : lines) n += l == level && line == exact;
    return n;
  }
  // Error lines holding every part.
  int Errors(const std::vector<std::string>& parts = {}) const {
    int n = 0;
    for (auto& [level, line] : lines)
      n += level == engine::LogLevel::Error && HoldsAll(line, parts);
    return n;
  }
  bool Has(const std::string& exact) const { return Count(exact) > 0; }
  bool Contains(const std::string& part) const {
    for (auto& [level, line] : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::pair<engine::LogLevel, std::string>> lines;

 private:
  static bool HoldsAll(const std::string& line, const std::vector<std::string>& parts) {
    for (auto& part : parts) {
      if (line.find(part) == std::string::npos) return false;
    }
    return true;
  }

  int id_ = 0;
};

}  // namespace testsupport
