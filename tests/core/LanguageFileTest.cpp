/*
 * Checks how language files turn into key and value tables, and how such files load as text
 * assets. Parse fills a table passed in by the caller, returns the duplicate keys it met and logs
 * problems with file name and line number. Bad lines cost only themselves: the tests expect the
 * entries after them to load. Most inputs are strings in the code, while the loading test also
 * reads a real asset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/LanguageFile.h"
#include "core/TextAsset.h"

namespace {

struct Entry {
  std::string key;
  std::string value;
};

TEST(LanguageFileParse, LinesBecomeTrimmedKeysAndValues) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Entry> expected;  // all entries of the table
  };
  // In these literals a double backslash is one character of the file, so \\n is a backslash and
  // an n. The line feed it produces at the end of a value survives trimming, and a single
  // backslash at the end of a line is kept.
  const std::vector<Case> cases = {
      {"two equals signs: the first splits", "a = b = c", {{"a", "b = c"}}},
      {"line without equals sign is ignored", "just a comment\nk=v", {{"k", "v"}}},
      {"backslash n becomes a line feed", "k=one\\ntwo\\n", {{"k", "one\ntwo\n"}}},
      {"other backslashes stay", "k=a\\tb\\", {{"k", "a\\tb\\"}}},
      {"carriage return of CRLF lines is dropped", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
      {"spaces and tabs around key and value", " \tspaced key \t=  v w  ", {{"spaced key", "v w"}}},
      {"empty value", "k=", {{"k", ""}}},
      {"keys are case-sensitive", "Key=1\nkey=2", {{"Key", "1"}, {"key", "2"}}},
      {"last line without a line end", "a=1\nb=2", {{"a", "1"}, {"b", "2"}}},
      {"blank lines and a lone CR", "\n\r\n  \na=1", {{"a", "1"}}},
      {"multi-byte text", "gamename=脑洞小路", {{"gamename", "脑洞小路"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LanguageFile::Table table;
    EXPECT_TRUE(LanguageFile::Parse("Test", c.text, table).empty());
    // Comparing sizes as well as looking up each key rules out extra entries, such as one made
    // from an ignored line.
    EXPECT_EQ(table.size(), c.expected.size());
    for (const Entry& e : c.expected) {
      auto it = table.find(e.key);
      ASSERT_NE(it, table.end()) << "missing key '" << e.key << "'";
      EXPECT_EQ(it->second, e.value);
    }
  }
}

TEST(LanguageFileParse, DuplicateKeyIsLoggedKeepsTheFirstValueAndReadingGoesOn) {
  coretest::LogCapture log;
  LanguageFile::Table table;
  auto duplicates = LanguageFile::Parse("Lang/English", "a=1\nb=2\n a =3\nc=4\nb=5", table);
  ASSERT_EQ(duplicates.size(), 2u);
  EXPECT_EQ(duplicates[0].key, "a");
  EXPECT_EQ(duplicates[0].line, 3);
  EXPECT_EQ(duplicates[0].firstLine, 1);
  EXPECT_EQ(duplicates[1].key, "b");
  EXPECT_EQ(duplicates[1].line, 5);
  EXPECT_EQ(table.at("a"), "1");
  EXPECT_EQ(table.at("b"), "2");
  EXPECT_EQ(table.at("c"), "4") << "the entries after a duplicate are loaded";
  EXPECT_GT(log.Errors({"Lang/English", "line 3", "'a'"}), 0);
  EXPECT_GT(log.Errors({"Lang/English", "line 5", "'b'"}), 0);
}

// Lines that cannot be texts are warned about with file and line and skipped; the rest load.
TEST(LanguageFileParse, UnreadableLinesAreWarnedAboutAndSkipped) {
  coretest::LogCapture log;
  LanguageFile::Table table;
  // The length is given because the text contains a NUL, at which a plain C string would end. The
  // pieces are separate literals so that the "a" after \xBF is not read as another hex digit.
  // Change the length, now 51 bytes, along with the text.
  const std::string text = std::string(
      "\xEF\xBB\xBF"
      "a=1\n"
      "b=\xFF\xFE\n"
      "c=x\0y\n"
      "just words\n"
      "# a comment\n"
      "\n"
      "d=\xED\xA0\x80\n"
      "e=5",
      51);
  LanguageFile::Parse("Lang/Broken", text, table);
  EXPECT_EQ(table, (LanguageFile::Table{{"a", "1"}, {"e", "5"}}));
  std::vector<std::string> warnings;
  for (auto& [level, line] : log.lines) {
    if (level == engine::LogLevel::Warning) warnings.push_back(line);
  }
  EXPECT_EQ(warnings,
            (std::vector<std::string>{
                "Localization: Lang/Broken line 2 is not valid UTF-8; skipped",
                "Localization: Lang/Broken line 3 holds a NUL byte; skipped",
                "Localization: Lang/Broken line 4 has no '=' (a text line is key=value); skipped",
                "Localization: Lang/Broken line 7 is not valid UTF-8; skipped",
            }));
}

TEST(TextAssetLoad, NamesItAfterTheLastPathPartAndDropsAByteOrderMark) {
  TextAsset asset("English", "\xEF\xBB\xBFgamename=Trick Path");
  LanguageFile::Table table;
  LanguageFile::Parse(asset.name(), asset.text(), table);
  // If the mark were kept, it would become part of the first key and this lookup would find
  // nothing.
  EXPECT_EQ(table.count("gamename"), 1u);

  // Points Resources at the real assets folder, so it has to exist before the first Load.
  coretest::CleanState state;
  auto loaded = engine::Resources::Load<TextAsset>("Lang/English");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->name(), "English");
  EXPECT_EQ(loaded->path(), "Lang/English");
  coretest::LogCapture log;
  EXPECT_EQ(engine::Resources::Load<TextAsset>("Lang/NoSuchLanguage"), nullptr);
  EXPECT_GT(log.Errors({"Lang/NoSuchLanguage"}), 0);
}

}  // namespace
