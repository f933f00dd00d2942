#pragma once
// The string table of the current language, and the choice of that language: the
// player's stored choice ("systemLanguage"), else the device's language, English as
// the fallback. Reached through Localization::Instance(); lives in the scene that
// uses it (it does not survive scene loads).
//
// Languages with a file (text asset in `languages`, by name):
//   Chinese -> "Chinese", ChineseTraditional -> "ChineseT", English -> "English",
//   Spanish -> "Spanish". Others have none (ChineseSimplified too: a language list
//   names Chinese): setting them keeps the previous table.
//
// Timing: the language is chosen in Awake, unless the build runs on the TapTap
// mini-game channel (kTapTapMiniGameChannel), where nothing chooses one and
// InitSystemLanguage(language) is the entry for whoever does. Texts are read when a
// screen asks; the language controls push kLanguageChangeEvent on the event bus, and
// the keyed text components and the panels refresh what is on screen from it.
// Main thread only.
#include <fmt/args.h>
#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/LanguageFile.h"
#include "core/Singleton.h"
#include "core/TextAsset.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class Localization : public Singleton<Localization> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  using Language = engine::SystemLanguage;

  static constexpr const char* kLanguageKey = "systemLanguage";  // preference (string)
  static constexpr const char* kTapTapMiniGameChannel = "MiniGame_TapTap";
  static constexpr const char* kLanguageChangeEvent = "language_change";  // event-bus name

  // The value of `key`; empty when absent.
  std::string GetString(const std::string& key) const;
  // The current language's value of `key` (empty when absent), or `fallback` when no
  // language table is running (a bare scene).
  static std::string Text(const std::string& key, const std::string& fallback);
  // The value of `key` (the key itself when absent) as a composite format ("{0}",
  // "{1}", ...) filled with `args`. A format that does not fit the arguments is
  // logged and returned unfilled.
  template <typename... Args>
  std::string GetFormatString(const std::string& key, const Args&... args) const {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    (store.push_back(args), ...);
    return Format(key, store);
  }

  // Loads the language's file into the table; nothing when it is already current.
  void SetLanguage(Language language);
  // Stores the language's name under "systemLanguage".
  void UpdateSystemLanguage(Language language);
  // The start-up choice: stored name, else device language (stored), else English.
  void InitSystemLanguage();
  // Maps a device language to a supported one without storing it, then sets it.
  void InitSystemLanguage(Language language);
  // The language InitSystemLanguage() would load, without storing or loading it.
  static Language StartupChoice();

  static std::string GetLanguageFileName(Language language);
  static std::string GetLanguageShowName(Language language);
  // The name stored under "systemLanguage" ("ChineseTraditional").
  static std::string GetLanguageStoredName(Language language);

  // The distribution channel the build reports (the Android side's channel string).
  static std::string CurrentChannel();

  void Awake() override;

  Language curLanguage = Language::Unknown;
  std::vector<std::shared_ptr<TextAsset>> languages;
  LanguageFile::Table curLanguageDic;

 private:
  std::string Format(const std::string& key,
                     const fmt::dynamic_format_arg_store<fmt::format_context>& args) const;
  const TextAsset* FindLanguageFile(const std::string& fileName) const;
};
