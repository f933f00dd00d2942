/*
 * Tests how a language is worked out from an option value, from a locale name and from environment
 * variables. Option values may be language names or tags and yield nothing when they are not
 * recognised, whereas a locale name yields a language in every case, if need be Unknown. The
 * environment test checks which variable is preferred and what happens when none is set.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/platform/SystemLanguageDetector.h"

using namespace engine;

namespace {

TEST(SystemLanguageDetector, OptionValues) {
  // Case is ignored, and both hyphen and underscore separate the parts. A script outranks the
  // region: zh-Hant-CN is Traditional although zh-CN is Simplified. A bare zh stays plain Chinese,
  // with neither script chosen.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"Chinese", SystemLanguage::Chinese},
      {"ChineseSimplified", SystemLanguage::ChineseSimplified},
      {"chinesetraditional", SystemLanguage::ChineseTraditional},
      {"English", SystemLanguage::English},
      {"Spanish", SystemLanguage::Spanish},
      {"zh-CN", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh-TW", SystemLanguage::ChineseTraditional},
      {"zh-HK", SystemLanguage::ChineseTraditional},
      {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::Chinese},
      {"en", SystemLanguage::English},
      {"EN-us", SystemLanguage::English},
      {"es", SystemLanguage::Spanish},
      {"es-MX", SystemLanguage::Spanish},
      {"pt_BR", SystemLanguage::Portuguese},
  };
  for (auto& [value, want] : cases) {
    SCOPED_TRACE(value);
    auto got = SystemLanguageDetector::FromOption(value);
    // An empty result must stop the test here, because the next line dereferences it.
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, want);
  }
  // "C" is a valid locale below but not a valid option, and "zhx" shows that a known code at the
  // start of a longer word is not enough.
  for (const char* bad : {"", "Klingon", "xx", "C", "zhx"}) {
    EXPECT_FALSE(SystemLanguageDetector::FromOption(bad).has_value()) << bad;
  }
}

TEST(SystemLanguageDetector, LocaleValues) {
  // The encoding after the dot and the modifier after the @ do not change the language. C and
  // POSIX count as English, while a well-formed locale with an unknown code gives Unknown.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
      {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
      {"en_US.UTF-8", SystemLanguage::English},
      {"es_ES@euro", SystemLanguage::Spanish},
      {"de_DE", SystemLanguage::German},
      {"C", SystemLanguage::English},
      {"C.UTF-8", SystemLanguage::English},
      {"POSIX", SystemLanguage::English},
      {"xx_YY.UTF-8", SystemLanguage::Unknown},
  };
  for (auto& [locale, want] : cases) {
    EXPECT_EQ(SystemLanguageDetector::FromLocale(locale), want) << locale;
  }
}

TEST(SystemLanguageDetector, LcAllWinsOverLang) {
  // Builds a lookup that owns a copy of the map, since the map passed in is a temporary.
  auto env = [](std::map<std::string, std::string> vars) {
    return [vars](const std::string& name) -> std::optional<std::string> {
      auto it = vars.find(name);
      return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
  };
  EXPECT_EQ(SystemLanguageDetector::FromEnvironment(
                env({{"LC_ALL", "zh_CN.UTF-8"}, {"LANG", "en_US.UTF-8"}})),
            SystemLanguage::ChineseSimplified);
  // LC_MESSAGES also comes before LANG, so Spanish wins over English here.
  EXPECT_EQ(SystemLanguageDetector::FromEnvironment(
                env({{"LC_MESSAGES", "es_ES"}, {"LANG", "en_US.UTF-8"}})),
            SystemLanguage::Spanish);
  EXPECT_EQ(SystemLanguageDetector::FromEnvironment(env({{"LANG", "zh_TW.UTF-8"}})),
            SystemLanguage::ChineseTraditional);
  // With no variable set the answer is English, not Unknown.
  EXPECT_EQ(SystemLanguageDetector::FromEnvironment(env({})), SystemLanguage::English);
}

}  // namespace
