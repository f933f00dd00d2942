/*
 * Chooses the game's language, loads its text table and answers lookups from it. Awake leads to
 * InitSystemLanguage, which takes the stored choice or else the device's language and hands it to
 * SetLanguage, the step that fills curLanguageDic. Storing a choice and applying it are separate
 * calls, UpdateSystemLanguage and SetLanguage, so a caller that wants both must make both. A
 * language goes by three different strings: a file name, a name shown to the player and a name
 * kept in the preferences.
 */
#include "core/Localization.h"

#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemLanguageDetector.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeRegistry.h"

namespace {
using Language = engine::SystemLanguage;

bool IsAnyChinese(Language language) {
  return language == Language::Chinese || language == Language::ChineseSimplified;
}

// The languages a stored name may select at start-up, in the order they are tried.
constexpr Language kStoredChoices[] = {Language::Chinese, Language::English,
                                       Language::ChineseTraditional, Language::Spanish};
}  // namespace

void Localization::Awake() {
  // On this channel nothing is chosen, stored or loaded here; the table stays as it is until
  // something else calls SetLanguage.
  if (CurrentChannel() == kTapTapMiniGameChannel) return;
  InitSystemLanguage();
}

std::string Localization::CurrentChannel() {
  // The bridge's channel wins; the application settings count only when there is no bridge.
  if (engine::AndroidBridge* bridge = engine::AndroidBridge::Instance()) return bridge->channel();
  return engine::Application::settings().channel;
}

std::string Localization::GetString(const std::string& key) const {
  auto it = curLanguageDic.find(key);
  return it == curLanguageDic.end() ? std::string() : it->second;
}

// `fallback` is used only when there is no Localization at all. A key missing from the table gives
// an empty string.
std::string Localization::Text(const std::string& key, const std::string& fallback) {
  Localization* localization = Instance();
  return localization ? localization->GetString(key) : fallback;
}

std::string Localization::Format(
    const std::string& key, const fmt::dynamic_format_arg_store<fmt::format_context>& args) const {
  auto it = curLanguageDic.find(key);
  // An absent key serves as its own format, while a key with an empty value gives empty text;
  // GameText::FormatWith uses the key in both cases. With "Level {0}" and the argument 3 the
  // result is "Level 3".
  const std::string& format = it == curLanguageDic.end() ? key : it->second;
  try {
    return fmt::vformat(format, args);
  } catch (const fmt::format_error& error) {
    engine::Log::Error("Localization: text of {} is not a format for its arguments ({}): {}",
                       engine::LogText::Quote(key), error.what(), engine::LogText::Quote(format));
    return format;
  }
}

void Localization::SetLanguage(Language language) {
  // Asking for the language already in curLanguage does not parse its file again.
  if (language == curLanguage) return;
  curLanguage = language;
  std::string fileName = GetLanguageFileName(language);
  if (fileName.empty()) return;
  const TextAsset* file = FindLanguageFile(fileName);
  if (!file) {
    engine::Log::Warning(
        "Localization: no language file '{}' among the {} given; keeping the current texts",
        fileName, languages.size());
    return;
  }
  // Cleared only once the new file is found, so the old texts outlast a failed search. The
  // clearing is needed because Parse keeps the value of a key that is already in the table.
  curLanguageDic.clear();
  // The first argument only labels Parse's log lines; the path is preferred as it says more than
  // the name.
  LanguageFile::Parse(file->path().empty() ? file->name() : file->path(), file->text(),
                      curLanguageDic);
}

const TextAsset* Localization::FindLanguageFile(const std::string& fileName) const {
  for (const auto& asset : languages) {
    // Empty slots in the list are skipped, and the first asset with the exact name wins.
    if (asset && asset->name() == fileName) return asset.get();
  }
  return nullptr;
}

void Localization::UpdateSystemLanguage(Language language) {
  // Records the name only; the texts on screen do not change. InitSystemLanguage and StartupChoice
  // compare against this same spelling at the next start.
  engine::PlayerPrefs::Instance().SetString(kLanguageKey, GetLanguageStoredName(language));
}

namespace {
// The language of the device among those the game has texts for.
Language DeviceChoice() {
  // A device language without texts of its own, such as Japanese, ends up as English.
  Language device = engine::Application::systemLanguage();
  if (IsAnyChinese(device)) return Language::Chinese;
  if (device == Language::ChineseTraditional) return Language::ChineseTraditional;
  if (device == Language::Spanish) return Language::Spanish;
  return Language::English;
}
}  // namespace

void Localization::InitSystemLanguage() {
  std::string stored = engine::PlayerPrefs::Instance().GetString(kLanguageKey, "");
  for (Language candidate : kStoredChoices) {
    if (!stored.empty() && stored == GetLanguageStoredName(candidate)) {
      SetLanguage(candidate);
      return;
    }
  }
  // Earlier info screens stored "ChineseSimplified", which has no file of its own:
  // it is the Chinese file's language.
  Language choice = stored == GetLanguageStoredName(Language::ChineseSimplified) ? Language::Chinese
                                                                                 : DeviceChoice();
  // Any other stored name without a language file would leave every text empty.
  if (!stored.empty()) {
    // Not reached with a matching choice, and silent when nothing was stored, as on a first start.
    engine::Log::Warning(
        "Localization: stored language '{}' has no language file; using {} instead", stored,
        GetLanguageStoredName(choice));
  }
  // Stores the replacement, so the next start finds it in the loop above and does not warn again.
  UpdateSystemLanguage(choice);
  SetLanguage(choice);
}

Localization::Language Localization::StartupChoice() {
  // Makes the same choice as InitSystemLanguage but stores and loads nothing, so GameText can ask
  // before a Localization exists. The two must stay in step, or start-up boxes would speak another
  // language than the game.
  const std::string stored = engine::PlayerPrefs::Instance().GetString(kLanguageKey, "");
  for (Language candidate : kStoredChoices) {
    if (!stored.empty() && stored == GetLanguageStoredName(candidate)) return candidate;
  }
  return stored == GetLanguageStoredName(Language::ChineseSimplified) ? Language::Chinese
                                                                      : DeviceChoice();
}

void Localization::InitSystemLanguage(Language language) {
  // Decides from the argument alone, without reading or writing the stored choice. All three
  // Chinese values give Chinese, and a language not named here, such as Korean, gives English.
  Language choice = Language::English;
  if (IsAnyChinese(language) || language == Language::ChineseTraditional) {
    choice = Language::Chinese;
  } else if (language == Language::Spanish) {
    choice = Language::Spanish;
  }
  SetLanguage(choice);
}

std::string Localization::GetLanguageFileName(Language language) {
  // These names must match the asset names exactly: FindLanguageFile compares them and GameText
  // appends them to "Lang/". An empty result means no file, at which SetLanguage stops before
  // touching the table. ChineseSimplified is among those, so callers turn it into Chinese first.
  switch (language) {
    case Language::Chinese:
      return "Chinese";
    case Language::ChineseTraditional:
      return "ChineseT";
    case Language::English:
      return "English";
    case Language::Spanish:
      return "Spanish";
    default:
      return "";
  }
}

std::string Localization::GetLanguageShowName(Language language) {
  switch (language) {
    case Language::Chinese:
    case Language::ChineseSimplified:
      return "简体中文";
    case Language::ChineseTraditional:
      return "繁體中文";
    case Language::English:
      return "English";
    // A button that selects Spanish must be able to name it.
    case Language::Spanish:
      return "Español";
    case Language::Japanese:
      return "日本語";
    case Language::Korean:
      return "한국어";
    default:
      return "......";
  }
}

std::string Localization::GetLanguageStoredName(Language language) {
  // Saved preferences hold these names, so a changed spelling would make an earlier choice
  // unrecognised and send the player back to the device's language.
  return engine::SystemLanguageDetector::NameOf(language);
}

void Localization::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<Localization, engine::Behaviour>("Localization")
      .Field("curLanguage", &Localization::curLanguage)
      .Field("languages", &Localization::languages);
}
