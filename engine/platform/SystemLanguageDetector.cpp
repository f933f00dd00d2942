/*
 * Maps text to a SystemLanguage by scanning two small tables. An option is tried as an enum name
 * first and as a code second, while an environment variable goes through the locale path, which
 * answers the unconfigured cases itself and hands the rest to the same code parser. That parser
 * drops the encoding, splits the language from its region or script, and settles Chinese by a rule
 * of its own before it looks in the code table. A miss stays nullopt for an option and becomes
 * Unknown for a locale.
 */
#include "engine/platform/SystemLanguageDetector.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {
// Read both ways, by FromName and by NameOf, so a new enumerator needs a row here. The count must
// equal the number of rows: a larger one leaves null names, which Lower cannot turn into strings.
constexpr std::array<std::pair<const char*, SystemLanguage>, 20> kNames = {{
    {"Unknown", SystemLanguage::Unknown},
    {"Arabic", SystemLanguage::Arabic},
    {"Chinese", SystemLanguage::Chinese},
    {"ChineseSimplified", SystemLanguage::ChineseSimplified},
    {"ChineseTraditional", SystemLanguage::ChineseTraditional},
    {"Dutch", SystemLanguage::Dutch},
    {"English", SystemLanguage::English},
    {"French", SystemLanguage::French},
    {"German", SystemLanguage::German},
    {"Indonesian", SystemLanguage::Indonesian},
    {"Italian", SystemLanguage::Italian},
    {"Japanese", SystemLanguage::Japanese},
    {"Korean", SystemLanguage::Korean},
    {"Polish", SystemLanguage::Polish},
    {"Portuguese", SystemLanguage::Portuguese},
    {"Russian", SystemLanguage::Russian},
    {"Spanish", SystemLanguage::Spanish},
    {"Thai", SystemLanguage::Thai},
    {"Turkish", SystemLanguage::Turkish},
    {"Vietnamese", SystemLanguage::Vietnamese},
}};

// ISO 639-1 codes of the languages other than Chinese.
constexpr std::array<std::pair<const char*, SystemLanguage>, 17> kCodes = {{
    {"ar", SystemLanguage::Arabic},
    {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},
    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},
    {"vi", SystemLanguage::Vietnamese},
}};

std::string Lower(std::string s) {
  // The byte goes in as unsigned char because tolower is undefined for negative values other than
  // EOF.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// "zh_CN.UTF-8@euro" -> "zh_CN"
std::string StripEncoding(const std::string& locale) {
  // With neither mark present the search gives npos, and substr then returns the whole text.
  return locale.substr(0, locale.find_first_of(".@"));
}

// Takes a region or a script, in any case. Chinese doubles as "undecided" for empty or unlisted
// text, and FromCode relies on that to try the next part.
SystemLanguage ChineseFor(const std::string& region) {
  std::string lowered = Lower(region);
  if (lowered == "cn" || lowered == "sg" || lowered == "hans")
    return SystemLanguage::ChineseSimplified;
  if (lowered == "tw" || lowered == "hk" || lowered == "mo" || lowered == "hant")
    return SystemLanguage::ChineseTraditional;
  return SystemLanguage::Chinese;
}
}  // namespace

// "Unknown" is a row like the others, so that word yields the value Unknown and not nullopt.
std::optional<SystemLanguage> SystemLanguageDetector::FromName(const std::string& value) {
  std::string wanted = Lower(value);
  for (auto& [name, language] : kNames) {
    if (Lower(name) == wanted) return language;
  }
  return std::nullopt;
}

std::optional<SystemLanguage> SystemLanguageDetector::FromCode(const std::string& code) {
  std::string plain = StripEncoding(code);
  std::size_t cut = plain.find_first_of("-_");
  std::string language = Lower(plain.substr(0, cut));
  // "pt_BR" leaves "BR" and "en" leaves nothing. The npos test matters: npos + 1 wraps to 0 and
  // would return the language itself as the rest.
  std::string rest = cut == std::string::npos ? "" : plain.substr(cut + 1);
  if (language == "zh") {
    // "zh-Hant-TW": the script decides when given, else the region.
    std::size_t next = rest.find_first_of("-_");
    std::string first = rest.substr(0, next);
    SystemLanguage byFirst = ChineseFor(first);
    // "zh-Hant-CN" stops at Hant and never reads CN. In "zh-yue-HK" the first part decides
    // nothing, so HK gives ChineseTraditional.
    if (byFirst == SystemLanguage::Chinese && next != std::string::npos)
      return ChineseFor(rest.substr(next + 1));
    return byFirst;
  }
  // The region plays no part here: "es-MX" and "es" both match on "es".
  for (auto& [c, lang] : kCodes) {
    if (language == c) return lang;
  }
  return std::nullopt;
}

std::optional<SystemLanguage> SystemLanguageDetector::FromOption(const std::string& value) {
  if (auto byName = FromName(value)) return byName;
  return FromCode(value);
}

SystemLanguage SystemLanguageDetector::FromLocale(const std::string& locale) {
  std::string plain = StripEncoding(locale);
  // Tested after stripping, so "C.UTF-8" counts as "C". The comparison is case-sensitive.
  if (plain.empty() || plain == "C" || plain == "POSIX") return SystemLanguage::English;
  return FromCode(plain).value_or(SystemLanguage::Unknown);
}

SystemLanguage SystemLanguageDetector::FromEnvironment(const EnvLookup& env) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable with a value ends the search even if its language is not known: LC_ALL=xx
    // gives Unknown although LANG=de_DE is set.
    if (auto value = env(name)) return FromLocale(*value);
  }
  return SystemLanguage::English;
}

// The pointer is to a string literal, so it stays valid for the whole run and must not be freed.
const char* SystemLanguageDetector::NameOf(SystemLanguage language) {
  for (auto& [name, l] : kNames) {
    if (l == language) return name;
  }
  return "Unknown";
}

}  // namespace engine
