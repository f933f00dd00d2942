#pragma once
// Our desktop analytics service: every call becomes one JSON line appended to
// <data folder>/analytics.jsonl ({"seq": n, "call": name, "args": [...],
// "started": bool}). "started" says whether Start had run, as a real service would
// drop events before it. The application key is never written: Start records
// "<set>" or "<empty>". Main thread only.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

 private:
  void Append(const nlohmann::json& line);
  std::filesystem::path file_;
  bool started_ = false;
  long long seq_ = 0;
};
