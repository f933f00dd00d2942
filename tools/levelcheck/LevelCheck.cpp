#include "tools/levelcheck/LevelCheck.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/assets/Resources.h"
#include "engine/data/TemplateLoader.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/hooks/HookBase.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/flow/GameLevel.h"
#include "game/puzzles/DragObject.h"
#include "game/puzzles/DragObjectY.h"
#include "game/scripting/EventResult.h"
#include "game/scripting/TriggerBase.h"

namespace {

constexpr int kMaxColliderLayer = 15;
constexpr int kMaxNesting = 16;  // deeper nesting is a cycle the loader reports itself
constexpr const char* kNoResultMark = "levelcheck: no-result";
constexpr const char* kGoalOffViewMark = "levelcheck: goal-off-view";

// The game camera at the origin, sized as GameCameraTS (the last sizer on the scene
// camera) sizes it: orthographic size 5 at 16:9 and wider, 9 at 1:1 and narrower, a
// straight line between.
constexpr float kCameraSizeWide = 5.f;
constexpr float kCameraSizeNarrow = 9.f;
constexpr float kCameraRateWide = 1.778f;
constexpr float kCameraRateNarrow = 1.f;
// The goal must sit this far inside the view edges (half a door).
constexpr float kGoalMargin = 0.5f;

struct Aspect {
  const char* name;
  float rate;
};
constexpr Aspect kAspects[] = {{"16:9", 16.f / 9.f}, {"4:3", 4.f / 3.f}, {"19.5:9", 19.5f / 9.f}};

float CameraSizeFor(float rate) {
  if (rate >= kCameraRateWide) return kCameraSizeWide;
  if (rate < kCameraRateNarrow) return kCameraSizeNarrow;
  return kCameraSizeNarrow -
         (rate - kCameraRateNarrow) / (kCameraRateWide - kCameraRateNarrow) * (kCameraSizeNarrow - kCameraSizeWide);
}

struct Placed {
  const engine::Component* component;
  std::string path;  // object path from the level root
};

void CollectComponents(const engine::GameObject& obj, const std::string& path, std::vector<Placed>& out) {
  for (const auto& c : obj.components()) out.push_back({c.get(), path});
  const engine::Transform* t = obj.transform();
  for (std::size_t i = 0; i < t->childCount(); ++i) {
    const engine::GameObject& child = *t->GetChild(i)->gameObject();
    CollectComponents(child, path + "/" + child.name(), out);
  }
}

bool IsHookField(const engine::FieldInfo& f) { return static_cast<bool>(f.hookOf); }

// Every object a hook call or a reference field of the level points at (components
// and game objects alike), except what a component points at on itself.
std::set<const engine::Object*> NamedObjects(const std::vector<Placed>& all) {
  std::set<const engine::Object*> named;
  for (const Placed& p : all) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Of(*p.component);
    if (!type) continue;
    for (const engine::FieldInfo* f : type->AllFields()) {
      if (f->hookOf) {
        for (const engine::WiredCall& call : f->hookOf(*p.component)->wiredCalls()) {
          if (call.target.get() && call.target.get() != p.component) named.insert(call.target.get());
        }
      } else if (f->refAt) {
        const bool isList = f->typeName.rfind("list of", 0) == 0;
        const std::size_t count = isList ? f->save(*p.component).size() : 1;
        for (std::size_t i = 0; i < count; ++i) {
          const engine::Object* ref = f->refAt(*p.component, i);
          if (ref && ref != p.component) named.insert(ref);
        }
      }
    }
  }
  return named;
}

bool CallsSomething(const engine::Component& component) {
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Of(component);
  if (!type) return true;
  for (const engine::FieldInfo* f : type->AllFields()) {
    if (IsHookField(*f) && !f->hookOf(component)->wiredCalls().empty()) return true;
  }
  return false;
}

std::string Number(float v) { return fmt::format("{:g}", std::round(v * 100.f) / 100.f); }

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

void LevelCheck::CheckTriggersWired(const engine::GameObject& root, const std::string& source) {
  std::vector<Placed> all;
  CollectComponents(root, root.name(), all);
  const std::set<const engine::Object*> named = NamedObjects(all);
  for (const Placed& p : all) {
    const auto* trigger = dynamic_cast<const TriggerBase*>(p.component);
    if (!trigger || CallsSomething(*trigger)) continue;
    if (named.count(trigger) || named.count(trigger->gameObject())) continue;
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Of(*trigger);
    Fail(source, p.path,
         (type ? type->name : std::string("trigger")) +
             " is wired to nothing: its hooks call nothing and nothing in the level calls or names it");
  }
}

void LevelCheck::CheckDragLimits(const engine::GameObject& root, const std::string& source) {
  std::vector<Placed> all;
  CollectComponents(root, root.name(), all);
  for (const Placed& p : all) {
    if (const auto* drag = dynamic_cast<const DragObject*>(p.component); drag && drag->edgeLeftX > drag->edgeRightX) {
      Fail(source, p.path,
           "DragObject limits reversed: edgeLeftX " + Number(drag->edgeLeftX) + " > edgeRightX " +
               Number(drag->edgeRightX));
    }
    if (const auto* drag = dynamic_cast<const DragObjectY*>(p.component);
        drag && drag->edgeBottomY > drag->edgeTopY) {
      Fail(source, p.path,
           "DragObjectY limits reversed: edgeBottomY " + Number(drag->edgeBottomY) + " > edgeTopY " +
               Number(drag->edgeTopY));
    }
  }
}

void LevelCheck::CheckGoalInView(const engine::GameObject& root, const std::string& text, const std::string& source) {
  const GameLevel* level = root.GetComponent<GameLevel>();
  if (!level || !level->posTarget.get() || text.find(kGoalOffViewMark) != std::string::npos) return;
  // The camera rolls by cameraRotZ about its centre: look at the goal in its frame.
  const float roll = glm::radians(static_cast<float>(level->cameraRotZ));
  const glm::vec3 goal = level->posTarget->position();
  const glm::vec2 seen(goal.x * std::cos(roll) + goal.y * std::sin(roll), -goal.x * std::sin(roll) + goal.y * std::cos(roll));
  std::string outside;
  for (const Aspect& aspect : kAspects) {
    const float halfHeight = CameraSizeFor(aspect.rate);
    const float halfWidth = halfHeight * aspect.rate;
    if (std::abs(seen.x) > halfWidth - kGoalMargin || std::abs(seen.y) > halfHeight - kGoalMargin) {
      if (!outside.empty()) outside += ", ";
      outside += std::string(aspect.name) + " (x within " + Number(halfWidth - kGoalMargin) + ", y within " +
                 Number(halfHeight - kGoalMargin) + ")";
    }
  }
  if (outside.empty()) return;
  Fail(source, root.name() + "/" + level->posTarget->gameObject()->name(),
       "goal (" + Number(goal.x) + ", " + Number(goal.y) + ") is outside the view at " + outside +
           " (or a comment \"levelcheck: goal-off-view <reason>\")");
}

void LevelCheck::CheckLevelRules(const engine::GameObject& root, const std::string& text, const std::string& source) {
  const GameLevel* level = root.GetComponent<GameLevel>();
  if (!level) {
    Fail(source, root.name(), "no GameLevel on the root");
  } else {
    if (!level->posTsf.get()) Fail(source, root.name(), "GameLevel field 'posTsf' is not set");
    if (!level->posTarget.get()) Fail(source, root.name(), "GameLevel field 'posTarget' is not set");
  }
  CheckTriggersWired(root, source);
  CheckDragLimits(root, source);
  CheckGoalInView(root, text, source);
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
