// The shipped language files: each parses cleanly and holds every key the code asks
// for, with the same key set in all four.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CoreTestSupport.h"
#include "core/LangKeys.h"
#include "core/LanguageFile.h"
#include "core/LevelCatalogue.h"
#include "core/Localization.h"
#include "core/TextAsset.h"
#include "engine/assets/Resources.h"
#include "engine/kernel/Engine.h"

namespace {

using Language = engine::SystemLanguage;

// Each language is turned into its file name by Localization::GetLanguageFileName, so
// ChineseTraditional leads to "ChineseT". A new shipped language has to be added here to be
// covered by the loops below.
const Language kFileLanguages[] = {Language::Chinese, Language::ChineseTraditional,
                                   Language::English, Language::Spanish};

// Reads one file through the resource path and hands the repeated keys back through the second
// argument. ADD_FAILURE is not fatal, so a missing file marks the test failed and gives an empty
// table with the duplicates untouched, and the caller's own checks still run.
LanguageFile::Table LoadTable(const std::string& fileName,
                              std::vector<LanguageFile::Duplicate>& duplicates) {
  LanguageFile::Table table;
  auto asset = engine::Resources::Load<TextAsset>("Lang/" + fileName);
  if (!asset) {
    ADD_FAILURE() << "assets/Lang/" << fileName << ".txt is missing";
    return table;
  }
  duplicates = LanguageFile::Parse(asset->path(), asset->text(), table);
  return table;
}

// Reduces a table to its sorted key names, so two files can be compared whatever their texts and
// whatever order the table iterates in.
std::set<std::string> KeysOf(const LanguageFile::Table& table) {
  std::set<std::string> keys;
  for (auto& [key, value] : table) keys.insert(key);
  return keys;
}

// Checks keys only against lists the code itself compiles in: the fixed keys, then one hint key
// for each level template. A key that is present but has an empty text counts as missing.
TEST(LanguageFiles, EachHoldsEveryKeyOnceWithAText) {
  coretest::CleanState state;
  std::set<std::string> englishKeys;
  for (Language language : kFileLanguages) {
    std::string fileName = Localization::GetLanguageFileName(language);
    SCOPED_TRACE(fileName);
    std::vector<LanguageFile::Duplicate> duplicates;
    LanguageFile::Table table = LoadTable(fileName, duplicates);
    for (auto& d : duplicates) ADD_FAILURE() << "key '" << d.key << "' repeated on line " << d.line;
    for (std::string_view key : LangKeys::kCodeKeys) {
      // Lookup goes through find and not operator[], because operator[] would add the absent key
      // to the table and so hide it from the key comparison further down.
      auto it = table.find(std::string(key));
      EXPECT_TRUE(it != table.end() && !it->second.empty()) << "no text for '" << key << "'";
    }
    for (std::string_view level : kLevelTemplateNames) {
      auto it = table.find(LevelTipKey(level));
      EXPECT_TRUE(it != table.end() && !it->second.empty()) << "no hint for " << level;
    }
    for (auto& [key, value] : table) {
      EXPECT_EQ(key.find(' '), std::string::npos)
          << "a comment line with '=' became key '" << key << "'";
    }
    if (language == Language::English) {
      englishKeys = KeysOf(table);
    } else if (!englishKeys.empty()) {
      EXPECT_EQ(KeysOf(table), englishKeys) << "key sets differ from English";
    }
  }
}

// Every level has two texts, a hint and a trick line, and the second must say something new. The
// trick must also stay on one line.
TEST(LanguageFiles, EachExplainsTheTrickOfEveryLevelBeyondItsHint) {
  coretest::CleanState state;
  for (Language language : kFileLanguages) {
    std::string fileName = Localization::GetLanguageFileName(language);
    SCOPED_TRACE(fileName);
    std::vector<LanguageFile::Duplicate> duplicates;
    LanguageFile::Table table = LoadTable(fileName, duplicates);
    for (std::string_view level : kLevelTemplateNames) {
      // Here operator[] is enough: an absent key yields an empty text, which the next check
      // rejects. The reference is held across a second operator[] call that may insert, so the
      // table must be a kind that keeps references valid on insertion, as std::map and
      // std::unordered_map do.
      const std::string& trick = table[LevelTrickKey(level)];
      EXPECT_FALSE(trick.empty()) << "no trick line for " << level;
      EXPECT_NE(trick, table[LevelTipKey(level)])
          << "the trick line of " << level << " repeats its hint";
      EXPECT_EQ(trick.find('\n'), std::string::npos)
          << "the trick line of " << level << " is one line";
    }
  }
}

// Chinese sets no space between a number and its characters (第12关, 剩3次), and the
// line breaker keeps them together only when nothing parts them.
TEST(LanguageFiles, ChineseWritesNumbersAgainstTheirCharacters) {
  coretest::CleanState state;
  // In UTF-8 every byte of a character outside ASCII has its top bit set, so looking at one byte
  // on either side of a space is enough: 关 is E5 85 B3, and its last byte already tells.
  auto multiByte = [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; };
  // Braces count as digits because a placeholder such as {0} is replaced by a value when the text
  // is shown.
  auto number = [](char c) { return c == '}' || c == '{' || (c >= '0' && c <= '9'); };
  for (const char* file : {"Chinese", "ChineseT"}) {
    std::vector<LanguageFile::Duplicate> duplicates;
    for (auto& [key, value] : LoadTable(file, duplicates)) {
      // Starts at 1 and stops one short of the end so that both neighbours exist. Writing i + 1 <
      // size() also keeps an empty text out of the loop, where size() - 1 would wrap round. In "第
      // 12关" the space at byte 3 has 0xAC before it and '1' after it, so it fails.
      for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        if (value[i] != ' ') continue;
        const char before = value[i - 1], after = value[i + 1];
        EXPECT_FALSE((multiByte(before) && number(after)) || (number(before) && multiByte(after)))
            << file << ": " << key << "=" << value;
      }
    }
  }
}

TEST(LanguageFiles, TheGameIsNamedInEveryLanguage) {
  coretest::CleanState state;
  const std::pair<const char*, const char*> titles[] = {{"English", "Trick Path"},
                                                        {"Chinese", "机关小路"},
                                                        {"ChineseT", "機關小路"},
                                                        {"Spanish", "Camino con Truco"}};
  for (auto [file, title] : titles) {
    std::vector<LanguageFile::Duplicate> duplicates;
    // An absent key reads as an empty string, so a file without the name fails here just like one
    // with a wrong name.
    EXPECT_EQ(LoadTable(file, duplicates)["gamename"], title) << file;
  }
}

TEST(LanguageFiles, LoadThroughLocalizationFromTheirResources) {
  coretest::CleanState state;
  coretest::CleanState::SetDevice(Language::ChineseTraditional);
  engine::Engine engine;
  // The files must be in the list before Adopt, since waking the component is what picks a
  // language and loads its table. With ChineseTraditional as the device language, that is the
  // ChineseT file.
  auto detached = engine::GameObject::CreateDetached("Localization");
  auto* localization = detached->AddComponent<Localization>();
  for (const char* file : {"Chinese", "ChineseT", "English", "Spanish"}) {
    localization->languages.push_back(
        engine::Resources::Load<TextAsset>(std::string("Lang/") + file));
  }
  engine::GameObject::Adopt(std::move(detached), nullptr);
  EXPECT_EQ(localization->GetString("tip_title"), "提示");
  EXPECT_NE(localization->GetString("finalLevel_Tip").find('\n'), std::string::npos)
      << "\\n is a line break";
  localization->SetLanguage(Language::English);
  EXPECT_EQ(localization->GetString("button_play"), "Play");
}

// Every line of a shipped file is a text, a comment or blank: none is skipped with a warning.
TEST(LanguageFiles, HoldNoLineThatIsSkipped) {
  coretest::CleanState state;
  for (Language language : kFileLanguages) {
    const std::string fileName = Localization::GetLanguageFileName(language);
    SCOPED_TRACE(fileName);
    // Built inside the loop and before LoadTable, so it catches the messages of this one file's
    // parse and the trace names the right file.
    coretest::LogCapture log;
    std::vector<LanguageFile::Duplicate> duplicates;
    LoadTable(fileName, duplicates);
    for (auto& [level, line] : log.lines) EXPECT_NE(level, engine::LogLevel::Warning) << line;
  }
}

TEST(LevelCatalogue, HoldsFiftyFiveDistinctTemplatesInPlayOrder) {
  // A set drops repeats, so a name entered twice in a list of 55 would leave 54 here. The index
  // checks below then pin the first, third and last places.
  std::set<std::string_view> distinct(kLevelTemplateNames.begin(), kLevelTemplateNames.end());
  EXPECT_EQ(distinct.size(), 55u);
  EXPECT_EQ(kLevelTemplateNames[0], "L_Guide");
  EXPECT_EQ(kLevelTemplateNames[2], "L_Clock");
  EXPECT_EQ(kLevelTemplateNames[54], "L_AlphaPath2");
  EXPECT_EQ(LevelTipKey(kLevelTemplateNames[0]), "Tip_L_Guide");
  EXPECT_EQ(LevelTrickKey(kLevelTemplateNames[0]), "Trick_L_Guide");
}

}  // namespace
