// Analytics: forwarded as JSON lines, only logged in development mode.
#include <gtest/gtest.h>

#include <fstream>

#include "sdk/ServiceWorld.h"
#include "sdk/umeng/UmengSDK.h"

namespace {

using sdktest::ServiceWorld;

// Calls go through UmengSDK's static functions, and the JSON lines they leave in the world's data
// folder are read back and compared. A hub made with analytics on writes a Start line first;
// without it, calls are still written but marked as not started. In development mode only the two
// Event forms reach the file. AnalyticsLines parses line by line, so a malformed line throws and
// fails the test.
std::vector<nlohmann::json> AnalyticsLines(const ServiceWorld& world) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(world.dataDir() / SimAnalytics::kFileName);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Eight calls in a fixed order. The expected table and the heard list below both follow that
// order, so a change here must be made in both.
void ReportEverything() {
  UmengSDK::StartLevel("3");
  UmengSDK::FinishLevel("3");
  UmengSDK::FailLevel("4");
  UmengSDK::PlayerLevel(4);
  UmengSDK::PageBegin("Tip");
  UmengSDK::PageEnd("Tip");
  UmengSDK::Event("share");
  UmengSDK::Event("share", "result");
}

TEST(UmengSDK, EveryCallBecomesOneLineAfterTheStartLine) {
  ServiceWorld world;
  SDKManagerV2* hub = world.MakeHub(false, true);
  ASSERT_NE(hub, nullptr);
  ReportEverything();
  std::vector<nlohmann::json> lines = AnalyticsLines(world);
  // Eight reported calls plus the Start line.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0]["call"], "Start");
  EXPECT_EQ(lines[0]["args"], nlohmann::json({"<empty>", "None"}));
  // The inner braces build JSON arrays, so {"share", "result"} is a list of two strings and not an
  // object. PlayerLevel is given the number 4 but is written as the string "4".
  const std::vector<std::pair<std::string, nlohmann::json>> expected = {
      {"StartLevel", {"3"}},  {"FinishLevel", {"3"}},        {"FailLevel", {"4"}},
      {"PlayerLevel", {"4"}}, {"PageBegin", {"Tip"}},        {"PageEnd", {"Tip"}},
      {"Event", {"share"}},   {"Event", {"share", "result"}}};
  // The index is shifted by one to skip the Start line: expected[0] is compared with lines[1].
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines[i + 1]["call"], expected[i].first);
    EXPECT_EQ(lines[i + 1]["args"], expected[i].second);
    EXPECT_EQ(lines[i + 1]["started"], true);
  }
}

TEST(UmengSDK, SwitchedOffStillForwardsToAServiceNeverStarted) {
  ServiceWorld world;
  world.MakeHub(false, false);
  UmengSDK::StartLevel("7");
  std::vector<nlohmann::json> lines = AnalyticsLines(world);
  // Just the one call: with analytics off, making the hub writes no Start line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["call"], "StartLevel");
  EXPECT_EQ(lines[0]["started"], false);
}

TEST(UmengSDK, DevelopmentModeOnlyLogsLevelEvents) {
  ServiceWorld world([](engine::PlatformSettings& s) { s.developmentMode = true; });
  sdktest::LogLines log;
  std::vector<std::string> heard;
  int id = UmengSDK::AddCallListener(
      [&](const std::string& call, const std::vector<std::string>&, bool forwarded) {
        // A plus marks a forwarded call and a minus one that was only logged, so a single list
        // checks order and forwarding together.
        heard.push_back(call + (forwarded ? "+" : "-"));
      });
  world.MakeHub(false, true);
  ReportEverything();
  // The listener holds a reference to the local list, so it is taken off before the test ends.
  UmengSDK::RemoveCallListener(id);

  EXPECT_TRUE(log.Has("start level :3"));
  EXPECT_TRUE(log.Has("finish level :3"));
  EXPECT_TRUE(log.Has("fail level :4"));
  EXPECT_FALSE(log.Has("start umeng init"));
  std::vector<nlohmann::json> lines = AnalyticsLines(world);
  ASSERT_EQ(lines.size(), 2u);  // the Event forms are forwarded in every mode
  EXPECT_EQ(lines[0]["call"], "Event");
  EXPECT_EQ(lines[0]["started"], false);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"StartLevel-", "FinishLevel-", "FailLevel-", "PlayerLevel-",
                                      "PageBegin-", "PageEnd-", "Event+", "Event+"}));
}

}  // namespace
