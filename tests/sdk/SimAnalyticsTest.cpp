// The desktop analytics file: whole lines only, a torn one skipped and never glued to
// the next record.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ServiceWorld.h"
#include "sdk/sim/SimAnalytics.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

TEST(SimAnalyticsTest, ATornLastLineIsSkippedWithAWarningAndTheNextRecordStaysWhole) {
  const testsupport::ScratchDir scratch("tp-analytics");
  const fs::path& dir = scratch.path();
  const fs::path file = dir / SimAnalytics::kFileName;
  std::ofstream(file, std::ios::binary)
      << R"({"seq":1,"call":"Start","args":["<set>",""],"started":true})"
         "\n"
      << R"({"seq":2,"call":"StartLe)";
  // Starts listening before the analytics open the file, so a warning from opening or from reading
  // is caught.
  sdktest::LogLines log;
  SimAnalytics& analytics = SimAnalytics::Instance();
  analytics.Reset(file);
  analytics.Record("StartLevel", {"4"});
  analytics.Reset();

  const auto records = SimAnalytics::ReadRecords(file);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1]["call"], "StartLevel");
  // The torn record had number 2 but does not count, so numbering continues from 1 and uses 2
  // again.
  EXPECT_EQ(records[1]["seq"], 2) << "the numbering goes on from the last whole record";
  EXPECT_TRUE(log.Contains(file.string() + " line 2: not a whole record"));
}

}  // namespace
