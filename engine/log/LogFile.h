#pragma once
// The log kept in a file of the data folder (trickpath.log): every line the log lets
// through, with its time and level, so a player's terminal can stay quiet and a bug
// report still has the whole story. Rotated: opening moves the last run's file to
// trickpath.log.1 (and .1 to .2, up to `keep` old files), and so does a file that
// grows past `maxBytes` during a run. Lines from any thread; a file that cannot be
// written is reported once on stderr and the game goes on without it.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "engine/log/Log.h"

namespace engine {

class LogFile {
 public:
  static constexpr const char* kFileName = "trickpath.log";
  static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;
  static constexpr int kKeep = 3;

  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Starts a fresh file in `folder` and listens to the log; false when it cannot.
  bool Open(const std::filesystem::path& folder, std::uintmax_t maxBytes = kMaxBytes,
            int keep = kKeep);
  void Close();
  const std::filesystem::path& path() const { return path_; }

 private:
  void Append(LogLevel level, const std::string& text);
  // Moves the current file to .1 and each older one a number up; the oldest goes.
  void Rotate();
  bool OpenStream();

  std::mutex mutex_;
  std::filesystem::path path_;
  std::ofstream out_;
  std::uintmax_t maxBytes_ = kMaxBytes;
  std::uintmax_t written_ = 0;
  int keep_ = kKeep;
  int listenerId_ = 0;
};

}  // namespace engine
