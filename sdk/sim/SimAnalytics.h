#pragma once
// Our desktop analytics service: every call becomes one JSON line appended to
// <data folder>/analytics.jsonl ({"seq": n, "call": name, "args": [...],
// "started": bool}). "started" says whether Start had run, as a real service would
// drop events before it. The application key is never written: Start records
// "<set>" or "<empty>". Main thread only.
//
// A record is one write of one whole line, taken back if the disk took only part of
// it; a line torn anyway (a kill mid-write) is skipped with a warning when the file is
// read. The first record of a run continues the numbering of the file's last one.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class SimAnalytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  static SimAnalytics& Instance();

  void Start(const std::string& appKey, const std::string& channelId);
  void Record(const std::string& call, const nlohmann::json& args);

  bool started() const { return started_; }
  // The file written; by default in Application::persistentDataPath(), decided at
  // the first write.
  std::filesystem::path path() const;
  // Tests: another file (empty: the default again), not started, count from 0.
  void Reset(const std::filesystem::path& file = {});

  // The records of a file in order; a line that is not a JSON object (a torn last
  // line) is skipped with a warning naming the file and line.
  static std::vector<nlohmann::json> ReadRecords(const std::filesystem::path& file);

 private:
  void Append(const std::string& call, const nlohmann::json& args);
  // Continues the numbering of what the file holds; true when a torn line ends it.
  bool Resume(const std::filesystem::path& file);
  std::filesystem::path file_;
  bool started_ = false;
  bool resumed_ = false;
  bool tornTail_ = false;
  long long seq_ = 0;
};
