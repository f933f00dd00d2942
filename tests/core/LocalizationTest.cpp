/*
 * Exercises how Localization chooses a language as it wakes, fills its key table from that
 * language's file and answers lookups from the table. Helpers put the component on a detached
 * object, give it small fake files and adopt it into the scene, which sets off the choice. Device
 * language and stored preference therefore have to be in place before that step. Later tests
 * switch with SetLanguage or edit the table by hand, and the value under "file" shows which file
 * the table came from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/Localization.h"
#include "engine/kernel/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/SystemLanguageDetector.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using Language = engine::SystemLanguage;
using engine::PlayerPrefs;

// Four small language files; each says which file it is under "file".
std::vector<std::shared_ptr<TextAsset>> FakeLanguageFiles() {
  std::vector<std::shared_ptr<TextAsset>> files;
  // The asset name is what a language's file name is matched against, and the same name is the
  // value of "file". The ChineseT asset, for example, holds "file=ChineseT" and "level=Level{0} of
  // {1}".
  for (const char* name : {"Chinese", "ChineseT", "English", "Spanish"}) {
    files.push_back(std::make_shared<TextAsset>(
        name, std::string("file=") + name + "\nlevel=Level{0} of {1}\n"));
  }
  return files;
}

// A Localization whose files are set before it wakes, as a scene sets them.
Localization* MakeLocalization(
    std::vector<std::shared_ptr<TextAsset>> files = FakeLanguageFiles()) {
  // While the object is detached the component does not wake, which leaves time to set its files.
  // Adopt then passes ownership to the scene, so the returned pointer is only borrowed and must
  // not be used after the Engine is gone.
  auto detached = engine::GameObject::CreateDetached("Localization");
  auto* localization = detached->AddComponent<Localization>();
  localization->languages = std::move(files);
  engine::GameObject::Adopt(std::move(detached), nullptr);
  return localization;
}

// The default "<absent>" keeps a preference that was never written apart from one stored as an
// empty string.
std::string Stored() { return PlayerPrefs::Instance().GetString("systemLanguage", "<absent>"); }

// Each row is one start of the game. A stored name that is recognised wins over the device, an
// unrecognised or empty one is passed over, and a device language without a file of its own ends
// as English, apart from Simplified Chinese, which uses the Chinese file.
TEST(LocalizationStart, ChoosesTheStoredLanguageElseTheDeviceLanguageElseEnglish) {
  struct Case {
    const char* name;
    const char* stored;  // null: nothing stored
    Language device;
    Language expected;
    const char* expectedFile;  // "" when the table stays empty
    const char* storedAfter;
  };
  const Case cases[] = {
      {"first start on Traditional Chinese", nullptr, Language::ChineseTraditional,
       Language::ChineseTraditional, "ChineseT", "ChineseTraditional"},
      {"first start on German", nullptr, Language::German, Language::English, "English", "English"},
      {"first start on Chinese", nullptr, Language::Chinese, Language::Chinese, "Chinese",
       "Chinese"},
      {"first start on Simplified Chinese", nullptr, Language::ChineseSimplified, Language::Chinese,
       "Chinese", "Chinese"},
      {"first start on Spanish", nullptr, Language::Spanish, Language::Spanish, "Spanish",
       "Spanish"},
      {"first start on Japanese", nullptr, Language::Japanese, Language::English, "English",
       "English"},
      {"empty stored name counts as none", "", Language::Spanish, Language::Spanish, "Spanish",
       "Spanish"},
      {"stored English wins over a Chinese device", "English", Language::Chinese, Language::English,
       "English", "English"},
      {"stored Spanish", "Spanish", Language::English, Language::Spanish, "Spanish", "Spanish"},
      {"stored Traditional Chinese", "ChineseTraditional", Language::English,
       Language::ChineseTraditional, "ChineseT", "ChineseTraditional"},
      {"unknown stored name falls back to the device language", "Klingon", Language::Spanish,
       Language::Spanish, "Spanish", "Spanish"},
      {"stored names are case-sensitive", "english", Language::German, Language::English, "English",
       "English"},
      {"stored Simplified Chinese (earlier info screens) is the Chinese file", "ChineseSimplified",
       Language::English, Language::Chinese, "Chinese", "Chinese"},
  };
  // Each round builds everything anew, in this order: clean state, device language, stored name,
  // engine, component. The component reads the earlier settings as it wakes, so setting them later
  // would test nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    coretest::CleanState state;
    coretest::CleanState::SetDevice(c.device);
    // A null pointer leaves the preference unwritten, while "" really stores an empty name; both
    // must lead to the device language.
    if (c.stored) PlayerPrefs::Instance().SetString("systemLanguage", c.stored);
    engine::Engine engine;
    Localization* localization = MakeLocalization();
    EXPECT_EQ(localization->curLanguage, c.expected);
    EXPECT_EQ(localization->GetString("file"), c.expectedFile);
    // The choice is written back, so the preference may change during a start: "Klingon" on a
    // Spanish device ends as "Spanish", and "ChineseSimplified" ends as "Chinese".
    EXPECT_EQ(Stored(), c.storedAfter);
  }
}

// With this channel name, waking leaves the language Unknown, the table empty and the preference
// unwritten, even though the device language has a file. The choice is made only when
// InitSystemLanguage is called with a language.
TEST(LocalizationStart, TapTapMiniGameChannelChoosesNothing) {
  coretest::CleanState state;
  coretest::CleanState::SetDevice(Language::Chinese, "MiniGame_TapTap");
  engine::Engine engine;
  Localization* localization = MakeLocalization();
  EXPECT_EQ(localization->curLanguage, Language::Unknown);
  EXPECT_TRUE(localization->curLanguageDic.empty());
  EXPECT_EQ(Stored(), "<absent>");

  struct Case {
    Language device;
    Language expected;
  };
  // The entry for that channel maps without storing; Traditional Chinese reads as Chinese there.
  const Case cases[] = {{Language::ChineseTraditional, Language::Chinese},
                        {Language::ChineseSimplified, Language::Chinese},
                        {Language::Spanish, Language::Spanish},
                        {Language::French, Language::English}};
  for (const Case& c : cases) {
    // All rows go through the same object, so the result must follow from the argument and not
    // from the language the row before left behind.
    localization->InitSystemLanguage(c.device);
    EXPECT_EQ(localization->curLanguage, c.expected)
        << engine::SystemLanguageDetector::NameOf(c.device);
  }
  // Looked at after all four calls, so none of them may have written the preference.
  EXPECT_EQ(Stored(), "<absent>");
}

// Gives each test a woken component with the English fake file loaded, so "file" reads "English"
// and "level" is present before the test body begins.
class LocalizationTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the clean state and the engine already exist when
  // the device language is set and the component wakes.
  LocalizationTest() {
    coretest::CleanState::SetDevice(Language::English);
    localization = MakeLocalization();
  }
  // Declaration order matters: the state is made before the engine and destroyed after it.
  coretest::CleanState state;
  engine::Engine engine;
  Localization* localization = nullptr;
};

// The two lookups treat an absent key differently. GetString gives an empty text, while
// GetFormatString takes the key itself as the format, so callers can pass a literal pattern.
TEST_F(LocalizationTest, AbsentKeysGiveEmptyTextOrFormatTheKeyItself) {
  localization->curLanguageDic["count"] = "{0} of {1}";
  localization->curLanguageDic["plain"] = "Hint";
  struct Case {
    const char* name;
    std::string actual;
    std::string expected;
  };
  // The calls run while this array is being built, so the entries above must be set first.
  // "Level{0}" is not a key, as the file has only a lower-case "level", so the key becomes the
  // pattern and 12 fills it to "Level12".
  const Case cases[] = {
      {"present key", localization->GetString("plain"), "Hint"},
      {"absent key", localization->GetString("no_such_key"), ""},
      {"keys are case-sensitive", localization->GetString("Plain"), ""},
      {"format of a present key", localization->GetFormatString("count", 3, 55), "3 of 55"},
      {"format of an absent key uses the key", localization->GetFormatString("Level{0}", 12),
       "Level12"},
      {"arguments may repeat and swap", localization->GetFormatString("{1}-{0}-{1}", "a", "b"),
       "b-a-b"},
      {"absent key without placeholders", localization->GetFormatString("missing"), "missing"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST_F(LocalizationTest, TextIsTheTablesValueAndTheFallbackOnlyWithoutATable) {
  localization->curLanguageDic["plain"] = "Hint";
  // Text is static and finds the live component by itself. Once a table is there the second
  // argument is ignored, even for a key the table lacks, so callers cannot rely on it to cover a
  // missing text.
  EXPECT_EQ(Localization::Text("plain", "fallback"), "Hint");
  EXPECT_EQ(Localization::Text("no_such_key", "fallback"), "")
      << "an absent key reads as the table says";
}

TEST(LocalizationText, WithoutAScenePassesTheFallbackThrough) {
  coretest::LogCapture log;  // the singleton logs that no scene manager runs
  // No engine and no component are made in this test, so there is no table to ask and the second
  // argument comes back as it is, empty or not.
  EXPECT_EQ(Localization::Text("plain", "plain"), "plain");
  EXPECT_EQ(Localization::Text("plain", ""), "");
}

TEST_F(LocalizationTest, FormatThatDoesNotFitItsArgumentsIsLoggedAndReturnedUnfilled) {
  coretest::LogCapture log;
  // With one argument only {0} can be filled, so {2} is out of range. The text comes back whole
  // instead of throwing, and the logged error names the key so the entry can be found.
  localization->curLanguageDic["broken"] = "needs {2}";
  EXPECT_EQ(localization->GetFormatString("broken", 1), "needs {2}");
  EXPECT_GT(log.Errors({"broken"}), 0);
}

TEST_F(LocalizationTest, SettingTheCurrentLanguageAgainDoesNothing) {
  ASSERT_EQ(localization->curLanguage, Language::English);
  // The edited entry works as a marker: a reload from the file would put "English" back.
  localization->curLanguageDic["file"] = "edited";
  localization->SetLanguage(Language::English);
  EXPECT_EQ(localization->GetString("file"), "edited") << "not reloaded";

  // Even when that language's table was never loaded.
  localization->curLanguage = Language::Spanish;
  // SetLanguage compares its argument with curLanguage and nothing else. Assigning the field
  // directly, as above, therefore makes the later call return early with the old table still in
  // place.
  localization->SetLanguage(Language::Spanish);
  EXPECT_EQ(localization->GetString("file"), "edited");
}

// The current language and the table can disagree: SetLanguage records the new language even when
// no file is found for it, and the old texts stay so that the screen does not go blank.
TEST_F(LocalizationTest, LanguageWithoutAFileKeepsThePreviousTable) {
  struct Case {
    const char* name;
    Language language;
  };
  // No row repeats the language before it, so the early return for an unchanged language is never
  // taken here.
  const Case cases[] = {{"Japanese has no file", Language::Japanese},
                        {"Korean has no file", Language::Korean},
                        {"Simplified Chinese is not a file language", Language::ChineseSimplified}};
  for (const Case& c : cases) {
    localization->SetLanguage(c.language);
    EXPECT_EQ(localization->curLanguage, c.language) << c.name;
    EXPECT_EQ(localization->GetString("file"), "English") << c.name;
  }
  // The first entry is the Chinese one because FakeLanguageFiles lists it first. Chinese does have
  // a file name, so this covers a name whose asset is not in the list.
  localization->languages.erase(localization->languages.begin());  // the Chinese file goes
  localization->SetLanguage(Language::Chinese);
  EXPECT_EQ(localization->curLanguage, Language::Chinese);
  EXPECT_EQ(localization->GetString("file"), "English")
      << "a file missing from the list keeps the table";
  // A switch that found no file does not block the next one: Spanish is still listed and replaces
  // the English table.
  localization->SetLanguage(Language::Spanish);
  EXPECT_EQ(localization->GetString("file"), "Spanish");
}

TEST_F(LocalizationTest, TheFirstFileOfTheNameIsUsedAndTheTableIsReplacedWhole) {
  // Puts a second asset called "Spanish" ahead of the one from the fixture, so the list holds two
  // of that name.
  localization->languages.insert(localization->languages.begin(),
                                 std::make_shared<TextAsset>("Spanish", "first=yes\n"));
  localization->SetLanguage(Language::Spanish);
  EXPECT_EQ(localization->GetString("first"), "yes");
  // Both the English file and the later Spanish file have "level", so an empty result shows that
  // neither the old table nor the second match was merged in.
  EXPECT_EQ(localization->GetString("level"), "") << "keys of the previous language are gone";
}

TEST_F(LocalizationTest, DuplicateKeyKeepsTheFirstValueAndTheRestOfTheFileStillLoads) {
  coretest::LogCapture log;
  localization->languages = {std::make_shared<TextAsset>("Spanish", "a=1\nb=2\na=3\nc=4\n")};
  localization->SetLanguage(Language::Spanish);
  EXPECT_EQ(localization->curLanguage, Language::Spanish);
  EXPECT_EQ(localization->GetString("a"), "1");
  EXPECT_EQ(localization->GetString("c"), "4");
  // The message has to name the file, the key and the line of the repeat, which is what a
  // translator needs to find it.
  EXPECT_GT(log.Errors({"Spanish", "'a'", "line 3"}), 0);
}

TEST_F(LocalizationTest, UpdateSystemLanguageStoresTheLanguageName) {
  const std::pair<Language, const char*> cases[] = {
      {Language::Chinese, "Chinese"},
      {Language::ChineseTraditional, "ChineseTraditional"},
      {Language::English, "English"},
      {Language::Spanish, "Spanish"}};
  for (auto [language, name] : cases) {
    // What is stored is the language's own name and not its file name: Traditional Chinese is kept
    // as "ChineseTraditional", although its file is "ChineseT". The start logic reads the same
    // spelling back.
    localization->UpdateSystemLanguage(language);
    EXPECT_EQ(Stored(), name);
  }
}

// File name and display name are separate tables. Japanese and Korean can be shown but have no
// file, so their file name is empty, and a language with neither is shown as dots.
TEST(LocalizationNames, FileAndDisplayNamesOfEachLanguage) {
  struct Case {
    Language language;
    const char* file;
    const char* shown;
  };
  const Case cases[] = {
      {Language::Chinese, "Chinese", "简体中文"},
      {Language::ChineseTraditional, "ChineseT", "繁體中文"},
      {Language::English, "English", "English"},
      {Language::Spanish, "Spanish", "Español"},
      {Language::Japanese, "", "日本語"},
      {Language::Korean, "", "한국어"},
      {Language::German, "", "......"},
      {Language::Unknown, "", "......"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::SystemLanguageDetector::NameOf(c.language));
    EXPECT_EQ(Localization::GetLanguageFileName(c.language), c.file);
    EXPECT_EQ(Localization::GetLanguageShowName(c.language), c.shown);
  }
}

}  // namespace
