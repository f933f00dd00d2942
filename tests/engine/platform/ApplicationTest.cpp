/*
 * Tests how the application layer opens addresses, takes over platform settings, handles quitting
 * and creates its data folder. Application and UrlOpener are used through static functions, so
 * their state is shared by the tests: the fixture resets it on both sides of a test and puts a
 * recording spawner in place of the real one. An opened address goes through Application, which in
 * Launch mode hands an argument list to that spawner. The last test leaves the fixture out and
 * starts a real process.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"
#include "support/ScratchDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Records what would be started, so no opener ever runs in the tests.
class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::Reset();
    // Returning true reports a successful start, so OpenURL carries on as if an opener had run.
    UrlOpener::SetSpawner([this](const std::vector<std::string>& argv) {
      spawned.push_back(argv);
      return true;
    });
  }
  void TearDown() override {
    // The installed lambda holds a pointer to this fixture object, so it has to go before the
    // object is destroyed.
    UrlOpener::SetSpawner({});
    Application::Reset();
  }
  std::vector<std::vector<std::string>> spawned;
};

TEST_F(ApplicationTest, RecordsAddressesByDefaultWithoutStartingAnything) {
  std::vector<std::string> heard;
  Application::AddUrlListener([&](const std::string& url) { heard.push_back(url); });
  EXPECT_TRUE(Application::OpenURL("https://example.com/privacy"));
  EXPECT_EQ(Application::openedUrls(), std::vector<std::string>{"https://example.com/privacy"});
  EXPECT_EQ(heard, std::vector<std::string>{"https://example.com/privacy"});
  EXPECT_TRUE(spawned.empty());
}

TEST_F(ApplicationTest, LaunchPassesTheAddressAsOneArgumentWithoutAShell) {
  Application::SetUrlMode(Application::UrlMode::Launch);
  // The text holds separators, a substitution, a pipe and both kinds of quotes. A shell would
  // split or expand it, so finding it whole as the second argument shows that none took part.
  const std::string hostile = "https://example.com/a;rm -rf ~ && echo $(id) | sh 'x' \"y\"";
  EXPECT_TRUE(Application::OpenURL(hostile));
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", hostile}));
}

TEST_F(ApplicationTest, OnlyWebAndMailAddressesOpen) {
  Application::SetUrlMode(Application::UrlMode::Launch);
  const std::pair<const char*, bool> cases[] = {
      {"http://example.com", true},
      {"HTTPS://example.com/x?y=1", true},
      {"mailto:help@example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=com.x", false},
      {"--help", false},
      {"/usr/bin/xterm", false},
      {"https://", false},
      {"https://example.com/\nsecond", false},
      {"", false},
  };
  for (auto& [url, allowed] : cases) {
    SCOPED_TRACE(url);
    // Cleared per case, so that the count below is 1 or 0 for this address alone.
    spawned.clear();
    EXPECT_EQ(Application::OpenURL(url), allowed);
    EXPECT_EQ(spawned.size(), allowed ? 1u : 0u);
  }
  // The record was not cleared in the loop. Of the eleven addresses three are allowed, so a
  // refused address must not have been recorded.
  EXPECT_EQ(Application::openedUrls().size(), 3u);
}

TEST_F(ApplicationTest, ConfigureLaunchesOnlyWindowedRuns) {
  PlatformSettings settings;
  settings.headless = true;
  Application::Configure(settings);
  EXPECT_EQ(Application::urlMode(), Application::UrlMode::Record);
  settings.headless = false;
  Application::Configure(settings);
  EXPECT_EQ(Application::urlMode(), Application::UrlMode::Launch);
}

TEST_F(ApplicationTest, ReportsTheSettings) {
  PlatformSettings settings;
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_FALSE(Application::isEditor());
  EXPECT_EQ(Application::targetFrameRate(), 30);
  settings.offline = true;
  settings.developmentMode = true;
  settings.language = SystemLanguage::ChineseSimplified;
  settings.version = "1.4.2";
  Application::Configure(settings);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  EXPECT_TRUE(Application::developmentMode());
  EXPECT_TRUE(Application::isEditor());
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseSimplified);
  EXPECT_EQ(Application::version(), "1.4.2");
  // A rate of 0 is not taken over: the getter still answers 30, the value it gave before
  // Configure.
  Application::set_targetFrameRate(0);
  EXPECT_EQ(Application::targetFrameRate(), 30);
}

TEST_F(ApplicationTest, QuitCallsTheRunnersHandler) {
  int calls = 0;
  Application::SetQuitHandler([&] { ++calls; });
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(calls, 1);
}

TEST_F(ApplicationTest, DataFolderIsCreatedWhenAskedFor) {
  PlatformSettings settings;
  const testsupport::ScratchDir scratch("tp-app");
  // This folder does not exist yet, since the test creates just its parent.
  settings.dataDir = scratch / "nested";
  Application::Configure(settings);
  EXPECT_EQ(Application::persistentDataPath(), settings.dataDir);
  EXPECT_TRUE(fs::is_directory(settings.dataDir));
}

TEST(UrlOpener, SpawnsWithoutAShell) {
  // "true" exists on PATH; a shell-only construct as the program name must not start.
  EXPECT_TRUE(UrlOpener::SpawnDetached({"true", "; echo hacked"}));
  // The whole string is one program name, and the failed start must come back to the caller as
  // false.
  EXPECT_FALSE(UrlOpener::SpawnDetached({"true; echo hacked"}));
  // An empty list names no program, so it is refused.
  EXPECT_FALSE(UrlOpener::SpawnDetached({}));
}

}  // namespace
