/*
 * Copies log lines into a file and rotates it by size. Open rotates the old files, opens a fresh
 * one and registers Append as a log listener; Close undoes this. The mutex guards the stream and
 * its byte count, and Rotate and OpenStream expect the caller to hold it.
 */
#include "engine/log/LogFile.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path Numbered(const std::filesystem::path& path, int n) {
  return path.string() + "." + std::to_string(n);
}

}  // namespace

LogFile::~LogFile() { Close(); }

bool LogFile::Open(const std::filesystem::path& folder, std::uintmax_t maxBytes, int keep) {
  Close();
  std::lock_guard<std::mutex> lock(mutex_);
  path_ = folder / kFileName;
  maxBytes_ = maxBytes;
  keep_ = keep;
  Rotate();
  if (!OpenStream()) return false;
  listenerId_ =
      Log::AddListener([this](LogLevel level, const std::string& text) { Append(level, text); });
  return true;
}

void LogFile::Close() {
  // Log ids start at 1, so 0 means not listening.
  if (listenerId_) Log::RemoveListener(listenerId_);
  listenerId_ = 0;
  std::lock_guard<std::mutex> lock(mutex_);
  if (out_.is_open()) out_.close();
}

bool LogFile::OpenStream() {
  out_.open(path_, std::ios::out | std::ios::trunc | std::ios::binary);
  written_ = 0;
  // Printed directly because a Log call during Append would come back to Append and wait for the
  // mutex already held.
  if (!out_)
    std::fprintf(stderr, "[warning] the log file %s cannot be written\n", path_.string().c_str());
  return static_cast<bool>(out_);
}

void LogFile::Rotate() {
  std::error_code ec;
  std::filesystem::remove(Numbered(path_, keep_), ec);
  // Goes from the highest number down so no file is overwritten: with keep 3, .2 becomes .3, then
  // .1 becomes .2.
  for (int n = keep_ - 1; n >= 1; --n) {
    if (std::filesystem::exists(Numbered(path_, n), ec))
      std::filesystem::rename(Numbered(path_, n), Numbered(path_, n + 1), ec);
  }
  if (keep_ >= 1 && std::filesystem::exists(path_, ec))
    std::filesystem::rename(path_, Numbered(path_, 1), ec);
}

void LogFile::Append(LogLevel level, const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!out_.is_open()) return;
  const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  const std::string line =
      fmt::format("{:%Y-%m-%d %H:%M:%S} [{}] {}\n", now, Log::LevelName(level), text);
  // An empty file takes a line of any length; otherwise a line longer than the limit would rotate
  // files for nothing.
  if (written_ > 0 && written_ + line.size() > maxBytes_) {
    out_.close();
    Rotate();
    if (!OpenStream()) return;
  }
  out_ << line;
  out_.flush();
  written_ += line.size();
}

}  // namespace engine
