/*
 * Appends calls to a file as numbered JSON lines and reads them back. Start and Record both go
 * through Append, which on its first use after a Reset or program start lets Resume look at the
 * existing file for the last number and a torn end. The number and the torn mark change only after
 * a successful write, so a dropped record leaves no gap in the numbering.
 */
#include "sdk/sim/SimAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "sdk/SDKDataV2.h"

namespace {

// Writes `text` at the end of the file in one write; a part the disk took is cut off
// again, so the file never ends in half a record of ours.
bool AppendWhole(const std::filesystem::path& file, const std::string& text, std::string& error) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  // The size before the write is where the file is cut back to if only part of the text went in.
  struct stat before {};
  const bool sizeKnown = ::fstat(fd, &before) == 0;
  const ssize_t written = ::write(fd, text.data(), text.size());
  // Saved at once, because later calls may change errno.
  const int writeError = errno;
  bool lineWritten = written == static_cast<ssize_t>(text.size());
  if (!lineWritten) {
    error = written < 0 ? std::strerror(writeError) : "only part of the line fitted";
    if (written > 0 && sizeKnown && ::ftruncate(fd, before.st_size) != 0)
      error += "; the part stays";
  }
  // A failing close also counts as a failed write, but it does not replace an error already noted.
  if (::close(fd) != 0 && lineWritten) {
    error = std::strerror(errno);
    lineWritten = false;
  }
  return lineWritten;
}

bool EndsInLineFeed(const std::filesystem::path& file) {
  // Opening at the end makes tellg the file size. A missing or empty file counts as ended, since
  // there is no line to close.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return true;
  in.seekg(-1, std::ios::end);
  return in.get() == '\n';
}

}  // namespace

SimAnalytics& SimAnalytics::Instance() {
  static SimAnalytics analytics;
  return analytics;
}

void SimAnalytics::Start(const std::string& appKey, const std::string& channelId) {
  // Set before Append, so the Start record itself already says started is true.
  started_ = true;
  Append("Start", {SDKDataV2::Secret(appKey), channelId});
}

void SimAnalytics::Record(const std::string& call, const nlohmann::json& args) {
  Append(call, args);
}

std::filesystem::path SimAnalytics::path() const {
  if (!file_.empty()) return file_;
  return engine::Application::persistentDataPath() / kFileName;
}

void SimAnalytics::Reset(const std::filesystem::path& file) {
  file_ = file;
  started_ = false;
  // Makes the next Append inspect the new file. If that file holds records, their numbering is
  // continued instead of starting at 1.
  resumed_ = false;
  tornTail_ = false;
  seq_ = 0;
}

std::vector<nlohmann::json> SimAnalytics::ReadRecords(const std::filesystem::path& file) {
  std::vector<nlohmann::json> records;
  std::ifstream in(file, std::ios::binary);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    // Blank lines are counted too, so the warning gives the line's real place in the file.
    ++lineNumber;
    if (line.empty()) continue;
    // With exceptions off, a bad line gives a discarded value, which is not an object and so fails
    // the next check.
    nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    if (!record.is_object()) {
      engine::Log::Warning(
          "analytics: {} line {}: not a whole record (torn by a kill or a full disk); skipped",
          file.string(), lineNumber);
      continue;
    }
    records.push_back(std::move(record));
  }
  return records;
}

bool SimAnalytics::Resume(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return false;
  const std::vector<nlohmann::json> records = ReadRecords(file);
  if (!records.empty() && records.back().contains("seq") &&
      records.back()["seq"].is_number_integer()) {
    // The last whole record decides, even when a torn line follows it; max keeps the count from
    // going backwards.
    seq_ = std::max(seq_, records.back()["seq"].get<long long>());
  }
  return !EndsInLineFeed(file);
}

void SimAnalytics::Append(const std::string& call, const nlohmann::json& args) {
  const std::filesystem::path target = path();
  if (!resumed_) {
    tornTail_ = Resume(target);
    resumed_ = true;
  }
  // dump() escapes line feeds inside strings, so a record stays on one line. If the file ends with
  // record 41 and half a line, the text is a line feed, then record 42; the half line stands alone
  // and ReadRecords skips it.
  const nlohmann::json record = {
      {"seq", seq_ + 1}, {"call", call}, {"args", args}, {"started", started_}};
  // A torn line is closed first, so it cannot swallow this record.
  const std::string text = (tornTail_ ? "\n" : "") + record.dump() + "\n";
  std::string error;
  if (!AppendWhole(target, text, error)) {
    engine::Log::Error("analytics: cannot append to {} ({}); the record is dropped",
                       target.string(), error);
    return;
  }
  tornTail_ = false;
  ++seq_;
}
