#include "app/BuildSettings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

std::string BuildSettings::GameVersion() { return TRICKPATH_VERSION; }

BuildSettings BuildSettings::Load() {
  BuildSettings b;
  auto text = engine::Resources::ReadText("BuildSettings", {".json"});
  if (!text) {
    engine::Log::Error("BuildSettings.json: file not found; using the defaults");
    return b;
  }
  try {
    std::string parseError;
    std::optional<nlohmann::json> document = engine::JsonText::Parse(*text, parseError);
    if (!document || !document->is_object()) {
      engine::Log::Error("BuildSettings.json: {}; using the defaults",
                         document ? "not a JSON object" : parseError);
      return b;
    }
    const nlohmann::json& j = *document;
    auto readString = [&](const char* key, std::string& out) {
      if (!j.contains(key)) return;
      if (j[key].is_string())
        out = j[key].get<std::string>();
      else
        engine::Log::Error("BuildSettings.json: field '{}' must be a string", key);
    };
    readString("startScene", b.startScene);
    readString("gameScene", b.gameScene);
    readString("channel", b.channel);
    if (j.contains("version"))
      engine::Log::Warning(
          "BuildSettings.json: field 'version' is ignored; the version is the build's ({})",
          b.version);
    if (j.contains("debug")) {
      if (j["debug"].is_boolean())
        b.debug = j["debug"].get<bool>();
      else
        engine::Log::Error("BuildSettings.json: field 'debug' must be true or false");
    }
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error("BuildSettings.json: {}", e.what());
  }
  return b;
}
