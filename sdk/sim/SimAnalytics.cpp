#include "sdk/sim/SimAnalytics.h"

#include <fstream>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "sdk/SDKDataV2.h"

SimAnalytics& SimAnalytics::Instance() {
  static SimAnalytics analytics;
  return analytics;
}

void SimAnalytics::Start(const std::string& appKey, const std::string& channelId) {
  started_ = true;
  Append({{"seq", ++seq_}, {"call", "Start"}, {"args", {SDKDataV2::Secret(appKey), channelId}}, {"started", true}});
}

void SimAnalytics::Record(const std::string& call, const nlohmann::json& args) {
  Append({{"seq", ++seq_}, {"call", call}, {"args", args}, {"started", started_}});
}

std::filesystem::path SimAnalytics::path() const {
  if (!file_.empty()) return file_;
  return engine::Application::persistentDataPath() / kFileName;
}

void SimAnalytics::Reset(const std::filesystem::path& file) {
  file_ = file;
  started_ = false;
  seq_ = 0;
}

void SimAnalytics::Append(const nlohmann::json& line) {
  const std::filesystem::path target = path();
  std::ofstream out(target, std::ios::app);
  if (!out) {
    engine::Log::Error("analytics: cannot append to {}", target.string());
    return;
  }
  out << line.dump() << '\n';
}
