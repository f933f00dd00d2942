#pragma once
// Turns the --lang option or the locale into a SystemLanguage.
//   names:   "ChineseSimplified", "english" (any case)
//   codes:   "zh-CN", "zh_TW", "zh-Hant", "en", "es-MX", "pt_BR.UTF-8"
// zh with CN/SG/Hans is ChineseSimplified, with TW/HK/MO/Hant ChineseTraditional,
// alone Chinese.
#include <optional>
#include <string>

#include "engine/platform/Environment.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

class SystemLanguageDetector {
 public:
  // A language name or code; nullopt when it names no language we know.
  static std::optional<SystemLanguage> FromOption(const std::string& value);
  // A POSIX locale ("zh_CN.UTF-8"). "C", "POSIX" and empty mean English (the
  // default of an unconfigured desktop); a language we do not know is Unknown.
  static SystemLanguage FromLocale(const std::string& locale);
  // The first set of LC_ALL, LC_MESSAGES, LANG, read as a locale.
  static SystemLanguage FromEnvironment(const EnvLookup& env);

  static const char* NameOf(SystemLanguage language);

 private:
  static std::optional<SystemLanguage> FromName(const std::string& value);
  static std::optional<SystemLanguage> FromCode(const std::string& code);
};

}  // namespace engine
