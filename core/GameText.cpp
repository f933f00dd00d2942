/*
 * Looks texts up by key in a table that Table picks: the one the scene's Localization has loaded,
 * or else a language file parsed on the spot. Get and FormatWith both go through it, so they work
 * with or without a Localization.
 */
#include "core/GameText.h"

#include "core/Localization.h"
#include "core/TextAsset.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"

const LanguageFile::Table* GameText::Table(LanguageFile::Table& scratch) {
  // Found, not made: Instance() would add an empty Localization to the start-up scene.
  const Localization* loaded =
      engine::SceneManager::HasCurrent()
          ? engine::SceneManager::Current().FindObjectOfType<Localization>()
          : nullptr;
  if (loaded && !loaded->curLanguageDic.empty()) return &loaded->curLanguageDic;
  Localization::Language language = loaded && loaded->curLanguage != Localization::Language::Unknown
                                        ? loaded->curLanguage
                                        : Localization::StartupChoice();
  // GetLanguageFileName has no file name for ChineseSimplified; the Chinese file serves it.
  if (language == Localization::Language::ChineseSimplified)
    language = Localization::Language::Chinese;
  const std::string file = Localization::GetLanguageFileName(language);
  const auto asset = file.empty() ? nullptr : engine::Resources::Load<TextAsset>("Lang/" + file);
  if (!asset) return nullptr;
  // The result points into the caller's `scratch`, which must outlive it. Nothing is cached, so
  // each lookup on this path parses the file again.
  LanguageFile::Parse(asset->name(), asset->text(), scratch);
  return &scratch;
}

std::string GameText::Get(const std::string& key) {
  LanguageFile::Table scratch;
  const LanguageFile::Table* table = Table(scratch);
  if (!table) return {};
  auto it = table->find(key);
  return it == table->end() ? std::string() : it->second;
}

std::string GameText::FormatWith(const std::string& key,
                                 const fmt::dynamic_format_arg_store<fmt::format_context>& args) {
  const std::string value = Get(key);
  // An absent key and an empty value both fall back to the key itself.
  const std::string& format = value.empty() ? key : value;
  try {
    return fmt::vformat(format, args);
  } catch (const fmt::format_error& error) {
    engine::Log::Error("GameText: text of '{}' is not a format for its arguments ({}): '{}'", key,
                       error.what(), format);
    // The player sees the unfilled text instead of an exception.
    return format;
  }
}
