/*
 * Starts from the member defaults and lays the JSON record over them field by field, logging what
 * it cannot use. A wrongly typed field costs only itself: with "debug": 1 the flag stays true
 * while the scene names still apply.
 */
#include "app/BuildSettings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

std::string BuildSettings::GameVersion() { return TRICKPATH_VERSION; }

BuildSettings BuildSettings::Load() {
  BuildSettings settings;
  auto text = engine::Resources::ReadText("BuildSettings", {".json"});
  if (!text) {
    engine::Log::Error("BuildSettings.json: file not found; using the defaults");
    return settings;
  }
  try {
    std::string parseError;
    std::optional<nlohmann::json> document = engine::JsonText::Parse(*text, parseError);
    // An empty document means the parse failed and parseError holds the reason; text such as [1]
    // parses but is refused too, because the lookups by key below need an object.
    if (!document || !document->is_object()) {
      engine::Log::Error("BuildSettings.json: {}; using the defaults",
                         document ? "not a JSON object" : parseError);
      return settings;
    }
    const nlohmann::json& record = *document;
    auto readString = [&](const char* key, std::string& out) {
      if (!record.contains(key)) return;
      if (record[key].is_string())
        out = record[key].get<std::string>();
      else
        engine::Log::Error("BuildSettings.json: field '{}' must be a string", key);
    };
    readString("startScene", settings.startScene);
    readString("gameScene", settings.gameScene);
    readString("channel", settings.channel);
    if (record.contains("version"))
      engine::Log::Warning(
          "BuildSettings.json: field 'version' is ignored; the version is the build's ({})",
          settings.version);
    if (record.contains("debug")) {
      if (record["debug"].is_boolean())
        settings.debug = record["debug"].get<bool>();
      else
        engine::Log::Error("BuildSettings.json: field 'debug' must be true or false");
    }
  } catch (const nlohmann::json::exception& e) {
    // Fields read before the exception keep their new values, since settings is filled in place.
    engine::Log::Error("BuildSettings.json: {}", e.what());
  }
  return settings;
}
