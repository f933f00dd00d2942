// The log file of the data folder: every line with its level, a fresh file per run
// with the last ones kept numbered, rotation when a run's file grows too large, and
// a terminal that shows only what reaches its level.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/log/LogFile.h"
#include "support/ScratchDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Opened in binary so that line ends are compared exactly as they were written.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LogFileTest : public ::testing::Test {
 protected:
  // The terminal level is global to the process. Restoring it in the destructor also covers a test
  // that stops early at a failed ASSERT.
  ~LogFileTest() override { Log::SetTerminalLevel(LogLevel::Info); }
  // Must stay above dir, which is initialised from its path.
  testsupport::ScratchDir scratch{"tp-logfile"};
  fs::path dir = scratch.path();
};

TEST_F(LogFileTest, EveryLevelGoesToTheFileAndEachRunStartsAFreshOne) {
  {
    // The inner scope ends the run: once the LogFile is destroyed it no longer takes lines, and
    // its content can be read back.
    LogFile file;
    ASSERT_TRUE(file.Open(dir));
    Log::Info("切场景 first run");
    Log::Error("broken {}", 7);
  }
  const std::string first = Read(dir / LogFile::kFileName);
  EXPECT_NE(first.find("[info] 切场景 first run\n"), std::string::npos) << first;
  EXPECT_NE(first.find("[error] broken 7\n"), std::string::npos) << first;
  Log::Info("between runs: no file listens");
  // Each Open moves the older files up by one number. After run 5 the current file holds run 5, .1
  // holds run 4, .2 run 3 and .3 run 2; the file of run 1 has been dropped.
  for (int run = 2; run <= 5; ++run) {
    LogFile file;
    ASSERT_TRUE(file.Open(dir));
    Log::Warning("run {}", run);
  }
  EXPECT_NE(Read(dir / LogFile::kFileName).find("run 5"), std::string::npos);
  EXPECT_NE(Read(dir / "trickpath.log.1").find("run 4"), std::string::npos);
  EXPECT_NE(Read(dir / "trickpath.log.3").find("run 2"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "trickpath.log.4")) << "three old files are kept";
  EXPECT_EQ(Read(dir / LogFile::kFileName).find("between runs"), std::string::npos);
}

TEST_F(LogFileTest, AFileThatGrowsTooLargeIsRotatedDuringTheRun) {
  LogFile file;
  ASSERT_TRUE(file.Open(dir, /*maxBytes=*/200, /*keep=*/2));
  // Each line takes at least 29 bytes with its level and newline, so 200 bytes hold six at most.
  // Twenty lines need four files or more, which is enough to fill both kept ones and push out the
  // oldest.
  for (int i = 0; i < 20; ++i) Log::Info("line {:02} of a long run", i);
  // Closed before the size is measured, so that no buffered text is missing from the file.
  file.Close();
  EXPECT_LE(fs::file_size(dir / LogFile::kFileName), 200u);
  EXPECT_NE(Read(dir / LogFile::kFileName).find("line 19"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "trickpath.log.2"));
  EXPECT_FALSE(fs::exists(dir / "trickpath.log.3"));
}

TEST_F(LogFileTest, AFolderThatCannotTakeTheFileIsRefused) {
  LogFile file;
  // Open doesn't create missing parent folders; it returns false, and logging goes on without a
  // file.
  EXPECT_FALSE(file.Open(dir / "no" / "such" / "folder"));
  Log::Info("still fine");
}

TEST_F(LogFileTest, TheTerminalShowsOnlyLinesOfItsLevelAndAbove) {
  Log::SetTerminalLevel(LogLevel::Warning);
  testing::internal::CaptureStderr();
  Log::Info("当前游戏 chatter");
  Log::Warning("a warning");
  Log::Error("an error");
  const std::string quiet = testing::internal::GetCapturedStderr();
  // An exact comparison: the Info line is absent, and terminal lines carry nothing but level and
  // text.
  EXPECT_EQ(quiet, "[warning] a warning\n[error] an error\n");
  Log::SetTerminalLevel(LogLevel::Info);
  testing::internal::CaptureStderr();
  Log::Info("verbose");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] verbose\n");
}

}  // namespace
