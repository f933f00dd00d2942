/*
 * Turns an address key into a URL and hands it to the platform to open. A lookup tries the map in
 * the settings first and then a table of defaults, built once on first use; a key found in neither
 * gives an empty string, which is logged instead of opened. Store pages go through the same lookup
 * under a prefixed key and then have their placeholders filled in.
 */
#include "studio/StudioUrls.h"

#include "core/Util.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace {

// Every occurrence of `word` in `text` replaced; plain text, no format parsing, so a
// configured pattern cannot inject anything but its own characters.
std::string ReplaceAll(std::string text, const std::string& word, const std::string& value) {
  // The search resumes behind the inserted value, so a value that contains the word itself is not
  // expanded again.
  for (std::size_t at = text.find(word); at != std::string::npos;
       at = text.find(word, at + value.size())) {
    text.replace(at, word.size(), value);
  }
  return text;
}

std::map<std::string, std::string> MakeDefaults() {
  std::map<std::string, std::string> urls = {
      {StudioUrls::kPrivacy, "https://quorgame.example.com/privacy.html"},
      {StudioUrls::kPrivacyGoogle, "https://quorgame.example.com/privacy_en.html"},
      {StudioUrls::kUserAgreement, "https://quorgame.example.com/agreement.html"},
      {std::string(StudioUrls::kAgeTipPrefix) + "Brimble",
       "https://quorgame.example.com/agetip/brimble.html"},
      {std::string(StudioUrls::kAgeTipPrefix) + "Caskel",
       "https://quorgame.example.com/agetip/caskel.html"},
      {"qqGroup.Dorvin", "https://quorgame.example.com/group/dorvin"},
      {std::string(StudioUrls::kStorePrefix) + "GooglePlay",
       "https://play.example.com/store/apps/details?id={package}"},
      {std::string(StudioUrls::kStorePrefix) + "TapTap", "https://taptap.example.com/app/{id}"},
      {std::string(StudioUrls::kStorePrefix) + "CoolApk",
       "https://coolapk.example.com/apk/{package}"},
      {std::string(StudioUrls::kStorePrefix) + "HYKB", "https://hykb.example.com/a/{id}.htm"},
      {std::string(StudioUrls::kStorePrefix) + "Game4399",
       "https://game4399.example.com/game/{id}/"},
      {StudioUrls::kAdsPanelLink, "https://taptap.example.com/app/210037"},
  };
  // emplace leaves an existing key alone, so an address in the table above wins over one with the
  // same key from Util.
  for (const auto& [key, value] : Util::LinkDefaults()) urls.emplace(key, value);
  return urls;
}

}  // namespace

const std::map<std::string, std::string>& StudioUrls::Defaults() {
  static const std::map<std::string, std::string> urls = MakeDefaults();
  return urls;
}

std::string StudioUrls::Get(const std::string& key) {
  const auto& configured = engine::Application::settings().urls;
  // Presence decides, not content: a key set to "" returns here and does not reach the default
  // below.
  if (auto it = configured.find(key); it != configured.end()) return it->second;
  if (auto it = Defaults().find(key); it != Defaults().end()) return it->second;
  return "";
}

void StudioUrls::Open(const std::string& key) {
  const std::string url = Get(key);
  if (url.empty()) {
    engine::Log::Warning("the address '{}' is empty (settings.json urls)", key);
    return;
  }
  engine::Application::OpenURL(url);
}

std::string StudioUrls::StorePage(const std::string& store, const std::string& packageName,
                                  const std::string& id) {
  const std::string pattern = Get(kStorePrefix + store);
  if (pattern.empty()) return "";
  // With the id "42", a pattern ending in "/app/{id}" ends in "/app/42"; a placeholder the pattern
  // lacks changes nothing.
  return ReplaceAll(ReplaceAll(pattern, "{package}", packageName), "{id}", id);
}
