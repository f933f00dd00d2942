/*
 * Tests how the game's settings are put together from command line options, environment variables
 * and a JSON settings file. The fixture turns a list of strings into argc and argv, replaces the
 * environment with a map and points the data folder at a scratch folder. Values from the command
 * line win over the file, and the file wins over the defaults. Bad options and a bad file named
 * with --settings make Parse return nothing and fill the error text, while a bad file merely found
 * in the data folder is skipped with the reason kept.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/platform/PlatformSettings.h"
#include "support/ScratchDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The returned lookup holds its own copy of the map, so it stays usable after the argument is
// gone.
EnvLookup FakeEnvironment(std::map<std::string, std::string> vars) {
  return [vars](const std::string& name) -> std::optional<std::string> {
    auto it = vars.find(name);
    // A variable set to an empty string is reported as unset.
    if (it == vars.end() || it->second.empty()) return std::nullopt;
    return it->second;
  };
}

class PlatformSettingsTest : public ::testing::Test {
 protected:
  // Runs the parser on the given arguments as if they had been typed after the program name. With
  // the default environment just LANG is set, so neither HOME nor XDG_DATA_HOME is available to a
  // test that does not pass them.
  std::optional<PlatformSettings> Parse(std::vector<std::string> args, std::string& error,
                                        std::map<std::string, std::string> env = {
                                            {"LANG", "en_US.UTF-8"}}) {
    args.insert(args.begin(), "trickpath");
    std::vector<const char*> argv;
    // The pointers refer to the strings in args, so they are collected after the insertion above,
    // which may move those strings.
    for (auto& a : args) argv.push_back(a.c_str());
    return PlatformSettings::Parse(static_cast<int>(argv.size()), argv.data(), error,
                                   FakeEnvironment(env));
  }
  std::vector<std::string> WithDataDir(std::vector<std::string> args) {
    // The folder goes in front of the test's own arguments. A lone option such as --seed therefore
    // stays last and really lacks its value.
    args.insert(args.begin(), {"--data-dir", dataDir.string()});
    return args;
  }
  // Replaces an earlier file, which lets a test loop over several texts. The temporary stream is
  // closed at the end of the statement, before Parse reads the file.
  void WriteSettings(const std::string& text) { std::ofstream(dataDir / "settings.json") << text; }

  testsupport::ScratchDir scratch{"tp-settings"};
  fs::path dataDir = scratch.path();
};

TEST_F(PlatformSettingsTest, ReadsEveryOption) {
  std::string error;
  auto settings =
      Parse(WithDataDir({"--headless", "--script", "a.txt", "--seed", "42", "--lang", "zh-TW",
                         "--channel", "huawei", "--screenshot", "shots", "--dev", "--offline",
                         "--level", "7", "--no-threads", "--no-persist"}),
            error);
  ASSERT_TRUE(settings) << error;
  EXPECT_TRUE(settings->headless);
  EXPECT_EQ(settings->scriptPath, "a.txt");
  EXPECT_EQ(settings->seed, 42u);
  EXPECT_EQ(settings->dataDir, dataDir);
  EXPECT_EQ(settings->language, SystemLanguage::ChineseTraditional);
  EXPECT_EQ(settings->channel, "huawei");
  EXPECT_EQ(settings->screenshotDir, "shots");
  EXPECT_TRUE(settings->developmentMode);
  EXPECT_TRUE(settings->offline);
  EXPECT_EQ(settings->level, 7);
  EXPECT_TRUE(settings->noThreads);
  EXPECT_TRUE(settings->noPersist);
}

TEST_F(PlatformSettingsTest, DefaultsWithoutOptions) {
  std::string error;
  // No --data-dir is given, so the folder comes from HOME: /home/player becomes
  // /home/player/.local/share/trickpath. The language comes from LANG, where es_ES gives Spanish.
  auto settings = Parse({}, error, {{"HOME", "/home/player"}, {"LANG", "es_ES.UTF-8"}});
  ASSERT_TRUE(settings) << error;
  EXPECT_FALSE(settings->headless);
  // The seed is optional, so leaving it out differs from asking for seed 0.
  EXPECT_FALSE(settings->seed.has_value());
  EXPECT_EQ(settings->dataDir, fs::path("/home/player/.local/share/trickpath"));
  EXPECT_EQ(settings->language, SystemLanguage::Spanish);
  EXPECT_EQ(settings->channel, "desktop");
  // 0 is the value when no level is given. The command line itself refuses --level 0, so the two
  // cannot be confused.
  EXPECT_EQ(settings->level, 0);
  EXPECT_FALSE(settings->developmentMode);
}

TEST_F(PlatformSettingsTest, DataFolderFollowsXdgDataHome) {
  EXPECT_EQ(PlatformSettings::DefaultDataDir(
                FakeEnvironment({{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/h"}})),
            fs::path("/x/data/trickpath"));
  // A relative XDG_DATA_HOME is invalid by the XDG rules and ignored.
  EXPECT_EQ(
      PlatformSettings::DefaultDataDir(FakeEnvironment({{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}})),
      fs::path("/h/.local/share/trickpath"));
}

TEST_F(PlatformSettingsTest, RefusesBadCommandLines) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;  // part of the error
  };
  // The seeds cover text, a negative number, trailing characters, a missing value, and a number
  // above the largest unsigned 64-bit value, 18446744073709551615. A stray word without an option
  // is refused too.
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},           {{"--seed", "abc"}, "seed"},
      {{"--seed", "-3"}, "seed"},         {{"--seed", "99999999999999999999"}, "seed"},
      {{"--seed", "4x"}, "seed"},         {{"--seed"}, "seed"},
      {{"--level", "zero"}, "level"},     {{"--level", "0"}, "level"},
      {{"--lang", "Klingon"}, "Klingon"}, {{"--headless", "stray"}, "stray"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    std::string error;
    EXPECT_FALSE(Parse(WithDataDir(c.args), error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST_F(PlatformSettingsTest, HelpIsNotAnError) {
  std::string error;
  // Neither a data folder nor HOME is supplied here, and help still has to succeed. The text is
  // handed back in the settings.
  auto settings = Parse({"--help"}, error);
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->helpRequested);
  EXPECT_NE(settings->helpText.find("--headless"), std::string::npos);
}

TEST_F(PlatformSettingsTest, SettingsFileFillsWhatTheCommandLineLeaves) {
  WriteSettings(R"({
    // comments are allowed
    "channel": "googleplay",
    "installedPackages": ["com.tencent.mm"],
    "fontPath": "/usr/share/fonts/x.ttc",
    "urls": {"privacy": "https://example.com/privacy"},
    "ads": {"fill": 0.5}
  })");
  std::string error;
  auto settings = Parse(WithDataDir({}), error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->channel, "googleplay");
  EXPECT_EQ(settings->installedPackages, std::vector<std::string>{"com.tencent.mm"});
  EXPECT_EQ(settings->fontPath, "/usr/share/fonts/x.ttc");
  EXPECT_EQ(settings->urls.at("privacy"), "https://example.com/privacy");
  // The parsed JSON stays available whole, so a section like this one can be read from it
  // directly.
  EXPECT_EQ(settings->file["ads"]["fill"], 0.5);
  EXPECT_EQ(settings->settingsFile, dataDir / "settings.json");

  // The same file is still in place, so its googleplay is what the option has to beat.
  auto overridden = Parse(WithDataDir({"--channel", "oppo"}), error);
  ASSERT_TRUE(overridden) << error;
  EXPECT_EQ(overridden->channel, "oppo");
}

// Deep nesting is refused while parsing: the file is copied whole into the settings
// (its services' sections), and a recursive copy of 200,000 levels overflowed the stack.
TEST_F(PlatformSettingsTest, RefusesDeeplyNestedSettings) {
  WriteSettings("{\"channel\": \"oppo\", \"x\": " + std::string(200000, '[') +
                std::string(200000, ']') + "}");
  std::string error;
  EXPECT_FALSE(Parse(WithDataDir({"--settings", (dataDir / "settings.json").string()}), error));
  EXPECT_NE(error.find("settings.json"), std::string::npos) << error;
  EXPECT_NE(error.find("line 1: nested deeper than"), std::string::npos) << error;
}

// A damaged file: given with --settings it is refused; the data folder'settings own is ignored,
// with the reason kept for a warning, and the game starts on the defaults.
TEST_F(PlatformSettingsTest, BadSettingsFilesAreRefusedWhenNamedAndIgnoredInTheDataFolder) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // Positions count from 1 and point at the opening quote of the field's name. In the fourth case
  // the brace, the fontPath pair, the comma and the spaces fill 23 columns, so "channel" starts at
  // column 24. In the fifth, two spaces on the second line put the name at column 3.
  const Case cases[] = {
      {"{ not json", "not a JSON object"},
      {"{\n  \"channel\": \"oppo\",\n  \"urls\": {", "at line 3, column"},
      {"[1, 2]", "not a JSON object"},
      {R"({"fontPath": "/x.ttc", "channel": 5})", "line 1, column 24: field 'channel'"},
      {"{\n  \"installedPackages\": \"com.a\"}", "line 2, column 3: field 'installedPackages'"},
      {R"({"installedPackages": ["com.a", 3]})", "'installedPackages'"},
      {R"({"fontPath": "/x.ttc", "urls": {"a": 1}})", "'urls'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteSettings(c.text);
    std::string error;
    EXPECT_FALSE(Parse(WithDataDir({"--settings", (dataDir / "settings.json").string()}), error));
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_NE(error.find("settings.json"), std::string::npos) << error;

    // The same damaged file is now found through the data folder instead of being named, so
    // parsing must succeed.
    auto ignored = Parse(WithDataDir({}), error);
    ASSERT_TRUE(ignored) << error;
    EXPECT_NE(ignored->settingsIgnored.find(c.mentions), std::string::npos)
        << ignored->settingsIgnored;
    EXPECT_NE(ignored->settingsIgnored.find("settings.json"), std::string::npos);
    EXPECT_EQ(ignored->channel, "desktop");
    // Two of the cases hold a valid fontPath before the bad field, and a third has it before a bad
    // "channel". Finding it empty shows that fields read before the error are dropped as well.
    EXPECT_TRUE(ignored->fontPath.empty()) << "nothing of a damaged file is kept";
    EXPECT_TRUE(ignored->settingsFile.empty());
  }
}

TEST_F(PlatformSettingsTest, NamedSettingsFileMustExist) {
  std::string error;
  // A data folder without a settings file is accepted in other tests. Naming a file that is not
  // there is an error.
  EXPECT_FALSE(Parse(WithDataDir({"--settings", (dataDir / "nope.json").string()}), error));
  EXPECT_NE(error.find("nope.json"), std::string::npos) << error;
}

}  // namespace
