/*
 * Turns JSON text into a table of layer numbers and names, then hands that table to the engine.
 * Load reads the text and passes it to Parse, which gives up at the first bad entry, so a caller
 * receives a complete table or none. Nothing reaches the engine until Apply is called on the
 * result.
 */
#include "game/flow/ProjectSettings.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/data/TemplateLoader.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"

namespace {

std::optional<int> ParseLayerNumber(const std::string& key) {
  int layer = -1;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), layer);
  // The whole key has to be consumed, not just its start: "8" gives 8, while "8a", " 8" and an
  // empty key give no layer.
  if (ec != std::errc() || end != key.data() + key.size() ||
      !engine::PhysicsLayers::IsValid(layer)) {
    return std::nullopt;
  }
  return layer;
}

}  // namespace

std::optional<ProjectSettings> ProjectSettings::Load(const std::string& resourcePath) {
  auto text = engine::Resources::ReadText(resourcePath, {".json"});
  if (!text) {
    engine::Log::Error("{}.json: the project settings could not be read", resourcePath);
    return std::nullopt;
  }
  return Parse(*text, resourcePath + ".json");
}

std::optional<ProjectSettings> ProjectSettings::Parse(const std::string& text,
                                                      const std::string& source) {
  std::string parseError;
  nlohmann::json root = engine::JsonText::Parse(text, parseError).value_or(nlohmann::json());
  // Tested before the type check, so that a syntax error is logged with its own message and not as
  // "not a JSON object".
  if (!parseError.empty()) {
    engine::Log::Error("{}: {}", source, parseError);
    return std::nullopt;
  }
  if (!root.is_object()) {
    engine::Log::Error("{}: not a JSON object", source);
    return std::nullopt;
  }
  auto layers = root.find("layers");
  if (layers == root.end() || !layers->is_object()) {
    engine::Log::Error("{}: 'layers' must be an object of layer number to name", source);
    return std::nullopt;
  }
  ProjectSettings settings;
  for (auto it = layers->begin(); it != layers->end(); ++it) {
    auto layer = ParseLayerNumber(it.key());
    if (!layer) {
      engine::Log::Error("{}: layers: '{}' is not a layer number 0..31", source, it.key());
      return std::nullopt;
    }
    if (!it.value().is_string() || it.value().get<std::string>().empty()) {
      engine::Log::Error("{}: layers.{}: the name must be a non-empty string", source, it.key());
      return std::nullopt;
    }
    const std::string name = it.value().get<std::string>();
    // Lookups by name stop at the first match, so a name given to both 8 and 9 would only ever
    // lead to 8; the second use is refused.
    if (settings.NameToLayer(name) >= 0) {
      engine::Log::Error("{}: layers.{}: the name '{}' is already used", source, it.key(), name);
      return std::nullopt;
    }
    settings.layers[*layer] = name;
  }
  return settings;
}

void ProjectSettings::Apply() const {
  for (const auto& [layer, name] : layers) engine::Physics2D::SetLayerName(layer, name);
  // The resolver captures its own copy and so does not depend on this object's lifetime. A later
  // change to layers takes effect only through another Apply.
  auto names = layers;
  engine::TemplateLoader::SetLayerResolver([names](const std::string& name) {
    for (const auto& [layer, layerName] : names) {
      if (layerName == name) return layer;
    }
    return -1;
  });
}

int ProjectSettings::NameToLayer(const std::string& name) const {
  for (const auto& [layer, layerName] : layers) {
    if (layerName == name) return layer;
  }
  return -1;
}
