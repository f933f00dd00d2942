#include "studio/StudioUrls.h"

#include "engine/log/Log.h"
#include "engine/platform/Application.h"

const std::map<std::string, std::string>& StudioUrls::Defaults() {
  static const std::map<std::string, std::string> urls = {
      {kPrivacy, "https://quorgame.example.com/privacy.html"},
      {kPrivacyGoogle, "https://quorgame.example.com/privacy_en.html"},
      {kUserAgreement, "https://quorgame.example.com/agreement.html"},
      {std::string(kAgeTipPrefix) + "Brimble", "https://quorgame.example.com/agetip/brimble.html"},
      {std::string(kAgeTipPrefix) + "Caskel", "https://quorgame.example.com/agetip/caskel.html"},
  };
  return urls;
}

std::string StudioUrls::Get(const std::string& key) {
  const auto& configured = engine::Application::settings().urls;
  if (auto it = configured.find(key); it != configured.end()) return it->second;
  if (auto it = Defaults().find(key); it != Defaults().end()) return it->second;
  return "";
}

void StudioUrls::Open(const std::string& key) {
  const std::string url = Get(key);
  if (url.empty()) {
    engine::Log::Warning("no address is configured for '{}' (settings.json urls)", key);
    return;
  }
  engine::Application::OpenURL(url);
}
