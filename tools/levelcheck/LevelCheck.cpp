#include "tools/levelcheck/LevelCheck.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/data/TemplateLoader.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/flow/GameLevel.h"
#include "game/scripting/EventResult.h"

namespace {

constexpr int kMaxColliderLayer = 15;
constexpr int kMaxNesting = 16;  // deeper nesting is a cycle the loader reports itself
constexpr const char* kNoResultMark = "levelcheck: no-result";

bool IsResultMethod(const std::string& method) { return method == "Result" || method == "Win" || method == "Lose"; }

template <typename T>
bool TreeHas(const engine::GameObject& obj) {
  if (obj.GetComponent<T>()) return true;
  const engine::Transform* t = obj.transform();
  for (std::size_t i = 0; i < t->childCount(); ++i) {
    if (TreeHas<T>(*t->GetChild(i)->gameObject())) return true;
  }
  return false;
}

}  // namespace

void LevelCheck::CheckLevelResource(const std::string& resourcePath) {
  auto text = engine::Resources::ReadText(resourcePath, {".json"});
  if (!text) return Fail(resourcePath + ".json", "<file>", "missing or unreadable");
  CheckText(*text, resourcePath + ".json", true);
}

void LevelCheck::CheckLevelFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return Fail(file.string(), "<file>", "missing or unreadable");
  std::stringstream buffer;
  buffer << in.rdbuf();
  CheckText(buffer.str(), file.string(), true);
}

void LevelCheck::CheckPieceResource(const std::string& resourcePath) {
  auto text = engine::Resources::ReadText(resourcePath, {".json"});
  if (!text) return Fail(resourcePath + ".json", "<file>", "missing or unreadable");
  CheckText(*text, resourcePath + ".json", false);
}

void LevelCheck::CheckText(const std::string& text, const std::string& source, bool isLevel) {
  ++checked_;
  engine::TemplateLoadResult loaded = engine::TemplateLoader::LoadText(text, source);
  for (const std::string& e : loaded.errors) errors_.push_back(e);
  if (!loaded.ok()) {
    if (loaded.errors.empty()) Fail(source, "<file>", "refused by the loader");
    return;
  }
  CheckColliderLayers(*loaded.root, loaded.root->name(), source);
  if (isLevel) CheckLevelRules(*loaded.root, text, source);
}

void LevelCheck::CheckLevelRules(const engine::GameObject& root, const std::string& text, const std::string& source) {
  const GameLevel* level = root.GetComponent<GameLevel>();
  if (!level) {
    Fail(source, root.name(), "no GameLevel on the root");
  } else {
    if (!level->posTsf.get()) Fail(source, root.name(), "GameLevel field 'posTsf' is not set");
    if (!level->posTarget.get()) Fail(source, root.name(), "GameLevel field 'posTarget' is not set");
  }
  if (text.find(kNoResultMark) != std::string::npos) return;
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false, true);
  if (!TreeHas<EventResult>(root)) {
    Fail(source, root.name(), "no EventResult in the level (or a comment \"levelcheck: no-result <reason>\")");
  } else if (j.is_discarded() || !WiresResult(j, 0)) {
    Fail(source, root.name(), "no hook calls EventResult Result/Win/Lose (or a comment \"levelcheck: no-result <reason>\")");
  }
}

void LevelCheck::CheckColliderLayers(const engine::GameObject& obj, const std::string& path, const std::string& source) {
  if (obj.GetComponent<engine::Collider2D>() && (obj.layer() < 0 || obj.layer() > kMaxColliderLayer)) {
    Fail(source, path, "collider on layer " + std::to_string(obj.layer()) + " (colliders need layers 0-15)");
  }
  const engine::Transform* t = obj.transform();
  for (std::size_t i = 0; i < t->childCount(); ++i) {
    const engine::GameObject& child = *t->GetChild(i)->gameObject();
    CheckColliderLayers(child, path + "/" + child.name(), source);
  }
}

bool LevelCheck::WiresResult(const nlohmann::json& j, int depth) const {
  if (j.is_object()) {
    if (j.contains("method") && j["method"].is_string() && IsResultMethod(j["method"].get<std::string>())) return true;
    if (j.contains("template") && j["template"].is_string() &&
        WiresResultInTemplate(j["template"].get<std::string>(), depth + 1)) {
      return true;
    }
    for (auto& [key, value] : j.items()) {
      if (WiresResult(value, depth)) return true;
    }
  } else if (j.is_array()) {
    for (auto& e : j) {
      if (WiresResult(e, depth)) return true;
    }
  }
  return false;
}

bool LevelCheck::WiresResultInTemplate(const std::string& resourcePath, int depth) const {
  if (depth > kMaxNesting) return false;
  auto text = engine::Resources::ReadText(resourcePath, {".json"});
  if (!text) return false;
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false, true);
  return !j.is_discarded() && WiresResult(j, depth);
}

void LevelCheck::Fail(const std::string& source, const std::string& where, const std::string& what) {
  errors_.push_back(source + ": " + where + ": " + what);
}
