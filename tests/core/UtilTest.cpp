/*
 * Covers the general helpers: formatting, dates, first-entry flags, parsing, geometry, digests,
 * links and permissions. Many of them read process-wide state, namely the local clock, the TZ
 * variable, preferences, platform settings and the Android bridge, so a test installs what it
 * needs before the call and takes out whatever points at its own objects afterwards. The failures
 * tested here come back as an ordinary value, such as an empty string, zero or a failed index,
 * mostly with a log line that is checked as well.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/LocalClock.h"
#include "core/Util.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/time/Random.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// Left at its defaults this is local midnight; the last argument marks the value as UTC, which
// matters to the millisecond conversion.
DateTime Date(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0,
              bool utc = false) {
  DateTime dt;
  dt.year = y;
  dt.month = mo;
  dt.day = d;
  dt.hour = h;
  dt.minute = mi;
  dt.second = s;
  dt.millisecond = ms;
  dt.isUtc = utc;
  return dt;
}

// A clean platform and preference state with the local clock fixed at `now`.
class UtilTest : public ::testing::Test {
 protected:
  void SetNow(const DateTime& dt) {
    now = dt;
    // The source reads the member on each call instead of keeping a copy, and it holds a pointer
    // to this fixture.
    LocalClock::SetSource([this] { return now; });
  }
  // Without this the clock would keep calling a lambda whose fixture is gone once the next test
  // starts.
  void TearDown() override { LocalClock::Reset(); }

  coretest::CleanState clean;
  DateTime now;
};

// Sets TZ for the test's lifetime and puts the old value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // replaces the variable.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", tz, 1);
    // Makes the C library take up the new TZ value; the destructor has to do the same after
    // restoring it.
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Empty when TZ was not set at all, in which case the destructor removes the variable instead of
  // setting it to something.
  std::optional<std::string> previous_;
};

TEST_F(UtilTest, NumberAndDurationFormatting) {
  struct Case {
    std::int64_t num;
    const char* text;
  };
  // Two digits is the minimum width and not a limit: 123 comes out whole.
  for (const Case& c : {Case{0, "00"}, Case{5, "05"}, Case{10, "10"}, Case{123, "123"}}) {
    EXPECT_EQ(Util::NumFormatting(c.num), c.text) << c.num;
  }
  // The hours part appears from 3600 s on, so 3599 is "59:59" and 3725 is "01:02:05". Hours do not
  // wrap into days: 360000 s reads as 100 hours.
  for (const Case& c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{61, "01:01"}, Case{3599, "59:59"},
                        Case{3600, "01:00:00"}, Case{3725, "01:02:05"}, Case{86399, "23:59:59"},
                        Case{360000, "100:00:00"}}) {
    EXPECT_EQ(Util::GetStringByTime(c.num), c.text) << c.num;
  }
}

TEST_F(UtilTest, DateLimitComparesYearThenMonthThenDayWithTheInjectedClock) {
  SetNow(Date(2024, 3, 5, 23, 59));
  struct Case {
    int y, m, d;
    bool reached;
  };
  // The rows with a larger day in an earlier month or year (28 February, 31 December 2023) count
  // as reached, and those with a smaller day in a later one do not. Comparing the days first would
  // get these wrong.
  for (const Case& c : {Case{2024, 3, 5, true}, Case{2024, 3, 6, false}, Case{2024, 3, 4, true},
                        Case{2024, 2, 28, true}, Case{2024, 4, 1, false}, Case{2023, 12, 31, true},
                        Case{2025, 1, 1, false}}) {
    EXPECT_EQ(Util::DateTimeLimit(c.y, c.m, c.d), c.reached) << c.y << "-" << c.m << "-" << c.d;
  }
  EXPECT_EQ(Util::GetTodayTimeStr(), "20240305");
  SetNow(Date(2024, 11, 23));
  EXPECT_EQ(Util::GetTodayTimeStr(), "20241123");
  // Unpadded, these two days both read 2024111.
  SetNow(Date(2024, 1, 11));
  EXPECT_EQ(Util::GetTodayTimeStr(), "20240111");
  SetNow(Date(2024, 11, 1));
  EXPECT_EQ(Util::GetTodayTimeStr(), "20241101");
}

TEST_F(UtilTest, SecondsFromYearOneIgnoreTimeZoneAndMilliseconds) {
  struct Case {
    DateTime dt;
    std::int64_t seconds;
  };
  // Counting starts at 1 January of year 1, and 999 ms are cut off, not rounded up. In the last
  // row 2000 is a leap year, so 31 + 29 = 60 days lead to 1 March, and 01:02:03 adds 3723 s.
  for (const Case& c :
       {Case{Date(1, 1, 1), 0}, Case{Date(1, 1, 2), 86400}, Case{Date(1, 1, 1, 0, 0, 1, 999), 1},
        Case{Date(1970, 1, 1), 62135596800}, Case{Date(2000, 1, 1), 63082281600},
        Case{Date(2000, 3, 1, 1, 2, 3), 63082281600 + 60 * 86400 + 3723}}) {
    EXPECT_EQ(Util::DateTime2SecondTime(c.dt), c.seconds)
        << c.dt.year << "-" << c.dt.month << "-" << c.dt.day;
  }
}

TEST_F(UtilTest, MillisecondsSinceTheEpochConvertLocalTimeThroughTheTimeZone) {
  // POSIX writes the offset as what is added to local time to reach UTC, hence the minus sign for
  // a zone east of it.
  ScopedTimeZone tz("CST-8");  // eight hours east of UTC, no daylight saving
  EXPECT_EQ(Util::DateTime2Mesc(Date(1970, 1, 1, 0, 0, 0, 0, true)), 0);
  EXPECT_EQ(Util::DateTime2Mesc(Date(2000, 1, 1, 0, 0, 0, 250, true)), 946684800250);
  // Not marked as UTC, so eight hours are taken off: 08:00 local on this day is the epoch itself.
  EXPECT_EQ(Util::DateTime2Mesc(Date(1970, 1, 1, 8, 0, 0)), 0);
  EXPECT_EQ(Util::DateTime2Mesc(Date(2000, 1, 1, 8, 0, 0, 250)), 946684800250);
  EXPECT_EQ(Util::Msec2DateTime(0), Date(1970, 1, 1, 8));
  EXPECT_EQ(Util::Msec2DateTime(946684800250), Date(2000, 1, 1, 8, 0, 0, 250));
  const DateTime local = Date(2023, 7, 14, 17, 45, 12, 321);
  // The way back yields local time, so a local value with milliseconds survives the round trip
  // unchanged.
  EXPECT_EQ(Util::Msec2DateTime(Util::DateTime2Mesc(local)), local);
}

TEST_F(UtilTest, TodayFirstEnterIsTrueOncePerDay) {
  SetNow(Date(2024, 3, 5, 9));
  // Asking is also what records the visit, so a second call on the same day gets false. A caller
  // that needs the answer twice has to keep it.
  EXPECT_TRUE(Util::IsTodayFirstEnterGame());
  SetNow(Date(2024, 3, 5, 22));
  EXPECT_FALSE(Util::IsTodayFirstEnterGame());
  // One minute past midnight is enough: the calendar day decides, not the hours since the last
  // entry.
  SetNow(Date(2024, 3, 6, 0, 1));
  EXPECT_TRUE(Util::IsTodayFirstEnterGame());
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt(Util::kKeyLastEnterDay), 6);
}

TEST_F(UtilTest, FirstEnterIsTrueExactlyOnce) {
  // The first call stores the flag it reports on, so the true answer is given once and stays spent
  // while the preferences last.
  EXPECT_TRUE(Util::IsFirstEnterGame());
  EXPECT_FALSE(Util::IsFirstEnterGame());
  EXPECT_FALSE(Util::IsFirstEnterGame());
  EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt(Util::kKeyIsFirstEnterGame), 1);
}

TEST_F(UtilTest, SplitConversionReturnsTheValuesOrTheFailingPiece) {
  struct Case {
    const char* text;
    char sign;
    std::vector<std::int32_t> values;  // converted before any failure
    // Counted from 0, and equal to the number of values converted, since conversion stops at the
    // first piece that fails.
    std::optional<std::size_t> failedIndex;
    const char* failedToken;
  };
  // Pieces may have spaces around them and a sign, and must fit in 32 bits: 2147483647 passes and
  // 2147483648 fails. Empty text counts as one empty piece and fails at index 0, and a trailing
  // separator leaves an empty last piece that fails too.
  const Case cases[] = {
      {"1,2,3", ',', {1, 2, 3}, std::nullopt, ""},
      {" 7 ,-8,+9", ',', {7, -8, 9}, std::nullopt, ""},
      {"2147483647|-2147483648", '|', {2147483647, -2147483648}, std::nullopt, ""},
      {"1,,2", ',', {1}, 1, ""},
      {"1,x1,3", ',', {1}, 1, "x1"},
      {"4,2147483648", ',', {4}, 1, "2147483648"},
      {"", ',', {}, 0, ""},
      {"3,", ',', {3}, 1, ""},
      {"1.5", ',', {}, 0, "1.5"},
      {"-", ',', {}, 0, "-"},
  };
  coretest::LogCapture log;
  for (const Case& c : cases) {
    IntListResult r = Util::ConventString2IntBySplitSign(c.text, c.sign);
    EXPECT_FALSE(r.isNone);
    EXPECT_EQ(r.values, c.values) << c.text;
    EXPECT_EQ(r.failedIndex, c.failedIndex) << c.text;
    EXPECT_EQ(r.ok(), !c.failedIndex.has_value()) << c.text;
    if (c.failedIndex) {
      EXPECT_EQ(r.failedToken, c.failedToken) << c.text;
    }
  }
  // The error carries the name of the list conversion because the split version hands its pieces
  // on to it.
  EXPECT_GT(log.Errors({"ConventStringList2IntList", "'x1'"}), 0);
}

TEST_F(UtilTest, ListConversionTreatsNoneAndMissingStrings) {
  // A null list is reported through isNone, which sets it apart from a list that was there but
  // failed to convert.
  EXPECT_TRUE(Util::ConventStringList2IntList(nullptr).isNone);
  // A missing string converts to 0 and conversion goes on, whereas an empty string, as in the
  // table above, is a failure.
  std::vector<std::optional<std::string>> list{"5", std::nullopt, "-2"};
  IntListResult r = Util::ConventStringList2IntList(&list);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.values, (std::vector<std::int32_t>{5, 0, -2}));
  std::vector<std::optional<std::string>> bad{"5", "five"};
  IntListResult failed = Util::ConventStringList2IntList(&bad);
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.ErrorMessage(), "piece 1 ('five') is not a 32-bit integer");
}

TEST_F(UtilTest, String2MapKeepsTheTrimmedFirstTwoPieces) {
  // Each text is split at the equals signs and trimmed: " a = 1 = 2 " gives a and 1, and the third
  // piece is dropped. Text without the sign is skipped, a repeated key keeps its last value, and
  // empty keys and values are allowed, so six texts leave four entries.
  auto map =
      Util::String2Map({" a = 1 = 2 ", "no equals here", "b=2", "b = 3", "=empty key", "c="});
  // Checked before the lookups, because operator[] on a map inserts a missing key and would change
  // the size.
  EXPECT_EQ(map.size(), 4u);
  EXPECT_EQ(map["a"], "1");
  EXPECT_EQ(map["b"], "3");
  EXPECT_EQ(map[""], "empty key");
  EXPECT_EQ(map["c"], "");
  EXPECT_EQ(map.count("no equals here"), 0u);
}

TEST_F(UtilTest, DictionaryFromTextSplitsAtCarriageReturnsAndLineFeeds) {
  const testsupport::ScratchDir scratch("tp-util-dic");
  const fs::path& root = scratch.path();
  fs::create_directories(root / "Config");
  // Written in binary so that the line ends reach the file as they stand: a CR LF pair, a lone CR
  // and plain LFs. The blank line and the last one, which has no equals sign, must yield no entry.
  std::ofstream(root / "Config" / "pairs.txt", std::ios::binary)
      << "one=1\r\ntwo = 2\rthree= 3\n\nbroken";
  // Points asset loading at this test's own folder; the text is then asked for without its ".txt"
  // ending.
  coretest::CleanState local(root);
  auto map = Util::GetDicFromText("Config/pairs");
  EXPECT_EQ(map, (std::map<std::string, std::string>{{"one", "1"}, {"two", "2"}, {"three", "3"}}));
  coretest::LogCapture log;
  EXPECT_TRUE(Util::GetDicFromText("Config/missing").empty());
  EXPECT_GT(log.Errors({"Config/missing"}), 0);
}

TEST_F(UtilTest, GeometryAndMasks) {
  // The path starts at the second argument: 5 from the origin to the first point, then 12 to the
  // second, 17 in all. With no points there is no path and the result is 0.
  EXPECT_FLOAT_EQ(Util::Vector3ListDistance({{3, 4, 0}, {3, 4, 12}}, {0, 0, 0}), 17.f);
  EXPECT_FLOAT_EQ(Util::Vector3ListDistance({}, {5, 5, 5}), 0.f);
  // The squared distance, 9 + 16 = 25, with no root taken; compare it with squared limits only.
  EXPECT_FLOAT_EQ(Util::SqrDistance({1, 2, 3}, {4, 6, 3}), 25.f);
  EXPECT_EQ(Util::Vector2ToVector3({1.5f, -2.f}), glm::vec3(1.5f, -2.f, 0.f));
  EXPECT_TRUE(Util::IsInLayerMask(3, 0b1000));
  EXPECT_FALSE(Util::IsInLayerMask(2, 0b1000));
  EXPECT_TRUE(Util::IsInLayerMask(35, 0b1000));  // layer mod 32
  // Bit 31 is the sign bit of the mask, so the mask is negative here and the test must still find
  // the bit.
  EXPECT_TRUE(Util::IsInLayerMask(31, static_cast<std::int32_t>(0x80000000u)));
}

TEST_F(UtilTest, MembershipTests) {
  std::vector<std::int32_t> ints{4, 8};
  std::vector<std::int32_t> none;
  EXPECT_TRUE(Util::IsIntExistArray(8, &ints));
  EXPECT_FALSE(Util::IsIntExistArray(5, &ints));
  EXPECT_FALSE(Util::IsIntExistArray(0, &none));
  // A null list reads as one without members, so callers need no check of their own.
  EXPECT_FALSE(Util::IsIntExistIntList(4, nullptr));
  const std::string a = "x", b = "x";
  std::vector<const std::string*> list{&a};
  EXPECT_TRUE(Util::IsTExistTList(&a, &list));
  EXPECT_FALSE(Util::IsTExistTList(&b, &list));  // the same object, not an equal one
  EXPECT_FALSE(Util::IsTExistTList<std::string>(nullptr, &list));
}

TEST_F(UtilTest, RandomPickCoversTheArrayAndRefusesAnEmptyOne) {
  // A fixed seed makes the 200 draws the same on every run, so the test cannot fail by bad luck.
  engine::Random::Global().Seed(7);
  std::vector<int> values{10, 20, 30};
  std::vector<bool> seen(3, false);
  // Dividing by 10 and taking off 1 turns the values 10, 20 and 30 into the indices 0, 1 and 2.
  for (int i = 0; i < 200; ++i)
    seen[static_cast<std::size_t>(Util::GetRandomValueInArray(values) / 10 - 1)] = true;
  EXPECT_EQ(seen, (std::vector<bool>{true, true, true}));
  coretest::LogCapture log;
  // There is nothing to pick from, so the result is the type's zero value and the logged error is
  // the only sign of it.
  EXPECT_EQ(Util::GetRandomValueInArray(std::vector<int>{}), 0);
  EXPECT_EQ(log.Errors(), 1);
}

TEST_F(UtilTest, FileDigestMatchesTheRfc1321Vectors) {
  struct Case {
    std::string bytes;
    const char* md5;
  };
  // The 80-digit text is longer than MD5's 64-byte block, so it takes more than one round of the
  // block function. The last row holds a zero byte and a 0xff to prove that bytes pass through
  // untouched; its length is given because the zero byte would otherwise end the string.
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {std::string("\0\xff\n", 3), "daabad9de4c13765beb6e0a4ea14f25f"},
  };
  const testsupport::ScratchDir scratch("tp-util-md5");
  const fs::path file = scratch / "digest.bin";
  for (const Case& c : cases) {
    // The temporary stream is closed at the end of this statement, so the whole content is on disk
    // before the digest is read. Opening it again empties the file for the next row.
    std::ofstream(file, std::ios::binary) << c.bytes;
    EXPECT_EQ(Util::GetMD5HashFromFile(file.string()), c.md5) << c.bytes;
    EXPECT_EQ(Util::MD5Hex(c.bytes), c.md5) << c.bytes;
  }
  // A file larger than one read buffer.
  std::string big(200000, 'q');
  std::ofstream(file, std::ios::binary) << big;
  EXPECT_EQ(Util::GetMD5HashFromFile(file.string()), Util::MD5Hex(big));
}

TEST_F(UtilTest, FileDigestOfAMissingFileIsEmptyWithAnError) {
  coretest::LogCapture log;
  // An empty result cannot be confused with the digest of an empty file, which is the 32-digit
  // value in the first row above.
  EXPECT_EQ(Util::GetMD5HashFromFile("/nonexistent/tp/file.bin"), "");
  EXPECT_GT(log.Errors({"GetMD5HashFromFile", "/nonexistent/tp/file.bin"}), 0);
}

// Links open the configured addresses; the channel picks the more-games page.
TEST_F(UtilTest, LinksOpenConfiguredAddressesByChannel) {
  struct Case {
    const char* channel;
    const char* opened;
  };
  // The last two channels have no page of their own in the settings below and end up on the TapTap
  // one.
  const Case cases[] = {
      {"HYKB", "https://hykb.example/studio"},    {"GooglePlay", "https://play.example/dev"},
      {"Game4399", "https://4399.example/title"}, {"TapTap", "https://taptap.example/dev"},
      {"CoolApk", "https://taptap.example/dev"},  {"desktop", "https://taptap.example/dev"}};
  for (const Case& c : cases) {
    engine::PlatformSettings settings;
    settings.headless = true;
    settings.channel = c.channel;
    settings.urls = {{"moreGame.HYKB", "https://hykb.example/studio"},
                     {"moreGame.GooglePlay", "https://play.example/dev"},
                     {"moreGame.Game4399", "https://4399.example/title"},
                     {"moreGame.TapTap", "https://taptap.example/dev"},
                     {"qqGroup", "https://qq.example/group"},
                     {"market", "https://market.example/store/apps"}};
    // The channel and the links are looked up when a link is opened, so each row has to configure
    // them before MoreGame() runs.
    engine::Application::Configure(settings);
    Util::MoreGame();
    // An assertion and not an expectation, because back() on an empty list would be undefined.
    ASSERT_FALSE(engine::Application::openedUrls().empty()) << c.channel;
    EXPECT_EQ(engine::Application::openedUrls().back(), c.opened) << c.channel;
  }
  Util::JionQQ();
  EXPECT_EQ(engine::Application::openedUrls().back(), "https://qq.example/group");
  // The configured market address is only a base; the details path and the package name are
  // appended to it.
  Util::OpenOnMarket("com.studio.trick");
  EXPECT_EQ(engine::Application::openedUrls().back(),
            "https://market.example/store/apps/details?id=com.studio.trick");
}

// A link the settings leave empty opens nothing, says so, and reads as empty for the
// screens that hide its button; one the settings do not name opens our default.
TEST_F(UtilTest, AnEmptyLinkOpensNothingAndAnUnnamedOneItsDefault) {
  engine::PlatformSettings settings;
  settings.headless = true;
  settings.channel = "TapTap";
  settings.urls = {{"followBB", ""}, {"followXiaoHongShu", ""}, {"moreGame.TapTap", ""}};
  engine::Application::Configure(settings);
  coretest::LogCapture log;
  // Counted relative to what is already there, so the test does not depend on links opened
  // earlier.
  const std::size_t before = engine::Application::openedUrls().size();
  Util::FollowBB();
  Util::FollowXiaoHongShu();
  Util::MoreGame();
  EXPECT_EQ(engine::Application::openedUrls().size(), before);
  int warnings = 0;
  for (auto& [level, line] : log.lines) warnings += level == engine::LogLevel::Warning;
  // One warning for each of the three links above, so none of them fails silently.
  EXPECT_EQ(warnings, 3);
  EXPECT_EQ(Util::MoreGameUrl(), "");

  // "qqGroup" is absent from the settings above, not present and empty. Absence falls back to the
  // default, while an empty entry switches the link off.
  Util::JionQQ();
  ASSERT_EQ(engine::Application::openedUrls().size(), before + 1);
  EXPECT_EQ(engine::Application::openedUrls().back(), Util::LinkDefaults().at("qqGroup"));
  EXPECT_EQ(Util::QQGroupUrl(), Util::LinkDefaults().at("qqGroup"));
  // Every default is a placeholder of ours on a reserved example host, never a third party.
  for (const auto& [key, url] : Util::LinkDefaults()) {
    // The dot before and the slash after are part of the searched text, so a name that merely ends
    // the same way does not match.
    EXPECT_NE(url.find(".example.com/"), std::string::npos) << key << " " << url;
  }
}

TEST_F(UtilTest, PermissionsGoThroughTheBridgeAndAreLogged) {
  coretest::LogCapture log;
  // Without a bridge nobody can grant anything, so the answer is false; it is logged all the same,
  // as checked below.
  EXPECT_FALSE(Util::HasPermission("android.permission.CAMERA"));  // no bridge
  engine::PlatformSettings settings;
  engine::DesktopAndroidBridge bridge(settings);
  engine::AndroidBridge::SetInstance(&bridge);
  EXPECT_TRUE(Util::HasPermission("android.permission.CAMERA"));
  Util::RequestPermission("android.permission.CAMERA");
  // The bridge is a local object registered by address, so it has to be unregistered before it
  // goes out of scope.
  engine::AndroidBridge::SetInstance(nullptr);
  // Compares whole lines, which fixes the log text down to its double spaces and the capitals in
  // True and False.
  auto has = [&](const std::string& text) {
    for (auto& entry : log.lines) {
      if (entry.second == text) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("HasPermission android.permission.CAMERA  False"));
  EXPECT_TRUE(has("HasPermission android.permission.CAMERA  True"));
  EXPECT_TRUE(has("RequestPermission  android.permission.CAMERA"));
}

}  // namespace
