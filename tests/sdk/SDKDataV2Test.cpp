// The service record: the repository's empty record, the settings file over it, and
// refusal of bad fields; keys never reach the log or the analytics file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sdk/SDKDataV2.h"
#include "sdk/ServiceWorld.h"
#include "sdk/topon/TopOnSDK.h"

namespace {

using sdktest::ServiceWorld;

TEST(SDKDataV2, RepositoryRecordHasEveryIdEmpty) {
  ServiceWorld world;
  std::optional<SDKDataV2> data = SDKDataV2::Load();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->gameType, EGameType::TrickPath);
  EXPECT_TRUE(data->topOnAndroidAppKey.empty());
  EXPECT_TRUE(data->umAndroidKey.empty());
  EXPECT_TRUE(data->tapClientToken.empty());
  EXPECT_EQ(data->tapAdnMediaId, 0);
}

// Only three fields are named in the section. Those replace the values from the resource, and
// appName, which the section leaves out, keeps the resource's value.
TEST(SDKDataV2, SettingsSectionOverridesFieldByField) {
  ServiceWorld world([](engine::PlatformSettings& s) {
    s.file["sdk"] = {{"topOnAndroidAppId", "a123"}, {"tapAdnMediaId", 42}, {"gameType", "Dorvin"}};
  });
  std::optional<SDKDataV2> data = SDKDataV2::Load();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->topOnAndroidAppId, "a123");
  EXPECT_EQ(data->tapAdnMediaId, 42);
  EXPECT_EQ(data->gameType, EGameType::Dorvin);
  EXPECT_EQ(data->appName, "Trick Path");  // from the resource
}

struct BadField {
  nlohmann::json object;
  std::string error;
};

// GoogleTest finds this overload by argument type and prints the JSON of a failing case instead of
// its raw bytes.
void PrintTo(const BadField& c, std::ostream* os) { *os << c.object.dump(); }

class SDKDataV2Refusal : public ::testing::TestWithParam<BadField> {};

// Apply has to be all or nothing. In the first case appName is valid and sorts before the bad
// appOri, so writing fields as they are read would leave "x" in the record. The old "before" must
// survive, and the error must start with the source passed in.
TEST_P(SDKDataV2Refusal, NamesSourceAndFieldAndKeepsTheRecord) {
  SDKDataV2 record;
  record.appName = "before";
  std::string error;
  EXPECT_FALSE(record.Apply(GetParam().object, "settings.json: sdk", error));
  EXPECT_EQ(error, GetParam().error);
  EXPECT_EQ(record.appName, "before");
}

INSTANTIATE_TEST_SUITE_P(
    SDKDataV2, SDKDataV2Refusal,
    ::testing::Values(BadField{{{"appName", "x"}, {"appOri", "portrait"}},
                               "settings.json: sdk: field 'appOri': expected an integer"},
                      BadField{{{"topOnAppKey", "x"}},
                               "settings.json: sdk: unknown field 'topOnAppKey'"},
                      BadField{{{"tapClientId", 5}},
                               "settings.json: sdk: field 'tapClientId': expected a string"},
                      BadField{{{"gameType", "Nobody"}},
                               "settings.json: sdk: field 'gameType': unknown title 'Nobody'"},
                      BadField{nlohmann::json::array(), "settings.json: sdk: expected an object"}));

// Four distinct markers are planted as keys, then both services start and a rewarded video is
// loaded, so that the code handling the keys really runs. The app id is not among the markers
// because the log is expected to print it.
TEST(SDKDataV2, NoKeyReachesTheLogOrTheAnalyticsFile) {
  const std::vector<std::string> secrets = {"SECRET-TOPON-KEY", "SECRET-UMENG-KEY",
                                            "SECRET-TAP-TOKEN", "SECRET-TAPADN-KEY"};
  ServiceWorld world([&](engine::PlatformSettings& s) {
    s.file["sdk"] = {{"topOnAndroidAppId", "a5f00"},
                     {"topOnAndroidAppKey", secrets[0]},
                     {"umAndroidKey", secrets[1]},
                     {"tapClientToken", secrets[2]},
                     {"tapAdnMediaKey", secrets[3]}};
  });
  // Capture starts before the hub is made, so the lines written while the services start are
  // searched too.
  sdktest::LogLines log;
  SDKManagerV2* hub = world.MakeHub(true, true);
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->topOnSDK->appKey, secrets[0]);  // the adapter has it
  hub->LoadRewardVideo();
  world.Step(10);

  std::ifstream in(world.dataDir() / SimAnalytics::kFileName);
  std::stringstream analytics;
  analytics << in.rdbuf();
  for (const auto& secret : secrets) {
    for (const auto& [level, line] : log.lines)
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    EXPECT_EQ(analytics.str().find(secret), std::string::npos);
  }
  // These two lines prove that the adapter did log its set-up, with a placeholder for the key.
  // Without them the search above would also pass on an empty log.
  EXPECT_TRUE(log.Contains("app key <set>"));
  EXPECT_TRUE(log.Has("TopOn ID INIT : a5f00  "));
}

}  // namespace
