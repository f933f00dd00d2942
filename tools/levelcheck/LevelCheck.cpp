/*
 * Loads level and piece JSON through the engine's template loader and collects each broken rule as
 * one line of text in errors_. The entry points differ only in where the text comes from and
 * whether it is a whole level; all of them end in CheckText, which builds the object tree and runs
 * the checks on it. Most checks walk that tree, using the type registry to see hooks and
 * references. The search for a wired result and the opt-out marks work on the JSON text instead,
 * so both forms are passed along together.
 */
#include "tools/levelcheck/LevelCheck.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <glm/glm.hpp>
#include <set>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/data/TemplateLoader.h"
#include "engine/hooks/HookBase.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/GameLevel.h"
#include "game/puzzles/DragObject.h"
#include "game/puzzles/DragObjectY.h"
#include "game/scripting/EventResult.h"
#include "game/scripting/StartHide.h"
#include "game/scripting/TriggerBase.h"

namespace {

constexpr int kMaxColliderLayer = 15;
constexpr int kMaxNesting = 16;  // deeper nesting is a cycle the loader reports itself
// The marks are looked for anywhere in the raw text, so one mark switches its check off for the
// whole level. They are written in JSON comments, which do not survive into the loaded tree.
constexpr const char* kNoResultMark = "levelcheck: no-result";
constexpr const char* kGoalOffViewMark = "levelcheck: goal-off-view";
constexpr const char* kCaptionCoveredMark = "levelcheck: caption-covered";

// The game camera at the origin, sized as GameCameraTS (the last sizer on the scene
// camera) sizes it: orthographic size 5 at 16:9 and wider, 9 at 1:1 and narrower, a
// straight line between.
constexpr float kCameraSizeWide = 5.f;
constexpr float kCameraSizeNarrow = 9.f;
// This is slightly more than 16/9 (1.7777...), so the 16:9 screen still falls on the sloped part
// and gets a size of about 5.001 rather than exactly 5.
constexpr float kCameraRateWide = 1.778f;
constexpr float kCameraRateNarrow = 1.f;
// The goal must sit this far inside the view edges (half a door).
constexpr float kGoalMargin = 0.5f;

// The play screen's "Level N" caption, in the canvas' reference pixels (1920 x 1080,
// scaled by the geometric mean of the width and height ratios): the band its text
// draws in ("Level 55" at its font size), with about 8 px of room on every side.
constexpr float kCanvasWidth = 1920.f;
constexpr float kCanvasHeight = 1080.f;
// Measured downwards from the top edge of the canvas, so the band runs from 60 to 126.
constexpr float kCaptionTop = 60.f;
constexpr float kCaptionHeight = 66.f;
constexpr float kCaptionWidth = 280.f;
// Backdrops (sorting order -90 and below) are the sky the caption is meant to sit on.
constexpr int kBackdropOrder = -90;
// Any height gives the same caption band, because the canvas scale grows with it exactly as the
// units per pixel shrink. Only the aspect matters.
constexpr float kScreenHeight = 1080.f;

struct Aspect {
  const char* name;
  float rate;
};
// The goal and caption checks try every shape in this list, and one failing shape is enough for an
// error.
constexpr Aspect kAspects[] = {{"16:9", 16.f / 9.f}, {"4:3", 4.f / 3.f}, {"19.5:9", 19.5f / 9.f}};

// For 4:3 the line gives 9 - 0.3333 / 0.778 * 4, about 7.29. 19.5:9 is above the wide rate and
// gets 5.
float CameraSizeFor(float rate) {
  if (rate >= kCameraRateWide) return kCameraSizeWide;
  if (rate < kCameraRateNarrow) return kCameraSizeNarrow;
  return kCameraSizeNarrow - (rate - kCameraRateNarrow) / (kCameraRateWide - kCameraRateNarrow) *
                                 (kCameraSizeNarrow - kCameraSizeWide);
}

// The pointer is borrowed from the loaded tree, so a Placed must not outlive it.
struct Placed {
  const engine::Component* component;
  std::string path;  // object path from the level root
};

// Walks parents before children and takes inactive objects too, since a trigger that is switched
// on later must be wired just the same.
void CollectComponents(const engine::GameObject& obj, const std::string& path,
                       std::vector<Placed>& out) {
  for (const auto& c : obj.components()) out.push_back({c.get(), path});
  const engine::Transform* t = obj.transform();
  for (std::size_t i = 0; i < t->childCount(); ++i) {
    const engine::GameObject& child = *t->GetChild(i)->gameObject();
    CollectComponents(child, path + "/" + child.name(), out);
  }
}

struct Box {
  glm::vec2 min;
  glm::vec2 max;
  // The comparisons are strict: boxes that merely share an edge do not overlap.
  bool Overlaps(const Box& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

// The caption's band in world units, in the camera's frame (centred on the origin).
Box CaptionBand(const Aspect& aspect) {
  // At 16:9 the canvas scale is 1 and a pixel is about 0.00926 units, so the band spans y from
  // about 3.83 to 4.45 and x from -1.30 to 1.30.
  const float screenWidth = kScreenHeight * aspect.rate;
  const float canvasScale = std::sqrt(screenWidth / kCanvasWidth * (kScreenHeight / kCanvasHeight));
  const float halfHeight = CameraSizeFor(aspect.rate);
  const float unitsPerPixel = 2.f * halfHeight / kScreenHeight;
  const float top = halfHeight - kCaptionTop * canvasScale * unitsPerPixel;
  const float bottom = top - kCaptionHeight * canvasScale * unitsPerPixel;
  const float halfWidth = kCaptionWidth / 2.f * canvasScale * unitsPerPixel;
  return {{-halfWidth, bottom}, {halfWidth, top}};
}

// A sprite's drawn quad, as the camera rolled by `roll` radians sees it.
Box SeenBox(const engine::SpriteRenderer& sprite, float roll) {
  const glm::vec2 origin = sprite.LocalOrigin();
  const glm::vec2 size = sprite.DrawnSize();
  const glm::vec2 corners[] = {origin, origin + glm::vec2(size.x, 0.f),
                               origin + glm::vec2(0.f, size.y), origin + size};
  // The box starts inside out, so the first corner sets both ends. The result is upright in the
  // camera's frame and therefore larger than the quad itself when the sprite appears turned.
  Box box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (const glm::vec2& c : corners) {
    const glm::vec3 w = sprite.transform()->TransformPoint({c, 0.f});
    // The point is turned by -roll, the opposite of the camera's own turn. With a roll of 90
    // degrees, a sprite at (0, 1) is seen at (1, 0).
    const glm::vec2 seen(w.x * std::cos(roll) + w.y * std::sin(roll),
                         -w.x * std::sin(roll) + w.y * std::cos(roll));
    box.min = glm::min(box.min, seen);
    box.max = glm::max(box.max, seen);
  }
  return box;
}

// The sprites a fresh load of the level shows (active, enabled, not hidden at start),
// backdrops left out.
void CollectShownSprites(const engine::GameObject& obj, const std::string& path,
                         std::vector<std::pair<const engine::SpriteRenderer*, std::string>>& out) {
  // Returning before the children are visited leaves out the whole subtree, as a hidden parent
  // hides everything below it. That is also why activeSelf is enough when the walk starts at the
  // root.
  if (!obj.activeSelf() || obj.GetComponent<StartHide>()) return;
  std::vector<engine::SpriteRenderer*> sprites;
  obj.GetComponents(sprites);
  for (const engine::SpriteRenderer* s : sprites) {
    // The limit itself counts as backdrop: order -90 is left out and -89 is kept.
    if (s->enabled() && s->sprite && s->color.a > 0.f && s->sortingOrder > kBackdropOrder)
      out.push_back({s, path});
  }
  const engine::Transform* t = obj.transform();
  for (std::size_t i = 0; i < t->childCount(); ++i) {
    const engine::GameObject& child = *t->GetChild(i)->gameObject();
    CollectShownSprites(child, path + "/" + child.name(), out);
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
          // A component that calls itself does not count as named; otherwise a trigger could pass
          // the wiring check through its own hook.
          if (call.target.get() && call.target.get() != p.component)
            named.insert(call.target.get());
        }
      } else if (f->refAt) {
        // A plain reference has one slot, while a list has as many as its saved value has entries.
        // The type name's prefix is what tells the two apart.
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
  // A type that the registry does not know cannot be inspected, so it gets the benefit of the
  // doubt and is not reported as unwired.
  if (!type) return true;
  for (const engine::FieldInfo* f : type->AllFields()) {
    if (IsHookField(*f) && !f->hookOf(component)->wiredCalls().empty()) return true;
  }
  return false;
}

std::string Number(float v) { return fmt::format("{:g}", std::round(v * 100.f) / 100.f); }

bool IsResultMethod(const std::string& method) {
  return method == "Result" || method == "Win" || method == "Lose";
}

// Searches the object and everything below it, and stops at the first match.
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
  // A source that cannot be read is reported here and never reaches CheckText, so it is not
  // counted in checked_.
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

// A piece is only part of a level, so the level rules (a GameLevel on the root, a goal, a result)
// are skipped. Loader errors and collider layers are still checked.
void LevelCheck::CheckPieceResource(const std::string& resourcePath) {
  auto text = engine::Resources::ReadText(resourcePath, {".json"});
  if (!text) return Fail(resourcePath + ".json", "<file>", "missing or unreadable");
  CheckText(*text, resourcePath + ".json", false);
}

void LevelCheck::CheckText(const std::string& text, const std::string& source, bool isLevel) {
  ++checked_;
  engine::TemplateLoadResult loaded = engine::TemplateLoader::LoadText(text, source);
  // Loader errors are kept even when the load succeeds, so a tree that was built with complaints
  // still fails the check.
  for (const std::string& e : loaded.errors) errors_.push_back(e);
  if (!loaded.ok()) {
    // Makes sure that a refused text leaves at least one error, even if the loader gave no reason.
    if (loaded.errors.empty()) Fail(source, "<file>", "refused by the loader");
    return;
  }
  CheckColliderLayers(*loaded.root, loaded.root->name(), source);
  if (isLevel) CheckLevelRules(*loaded.root, text, source);
}

void LevelCheck::CheckTriggersWired(const engine::GameObject& root, const std::string& source) {
  std::vector<Placed> all;
  CollectComponents(root, root.name(), all);
  // The names are gathered over the whole level before any trigger is judged, because the
  // component that refers to a trigger may come later in the walk.
  const std::set<const engine::Object*> named = NamedObjects(all);
  for (const Placed& p : all) {
    const auto* trigger = dynamic_cast<const TriggerBase*>(p.component);
    if (!trigger || CallsSomething(*trigger)) continue;
    // Being pointed at from elsewhere is enough, whether the reference goes to the trigger itself
    // or to its game object.
    if (named.count(trigger) || named.count(trigger->gameObject())) continue;
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Of(*trigger);
    Fail(source, p.path,
         (type ? type->name : std::string("trigger")) +
             " is wired to nothing: its hooks call nothing and nothing in the level calls or names "
             "it");
  }
}

void LevelCheck::CheckDragLimits(const engine::GameObject& root, const std::string& source) {
  std::vector<Placed> all;
  CollectComponents(root, root.name(), all);
  for (const Placed& p : all) {
    if (const auto* drag = dynamic_cast<const DragObject*>(p.component);
        drag && drag->edgeLeftX > drag->edgeRightX) {
      Fail(source, p.path,
           "DragObject limits reversed: edgeLeftX " + Number(drag->edgeLeftX) + " > edgeRightX " +
               Number(drag->edgeRightX));
    }
    if (const auto* drag = dynamic_cast<const DragObjectY*>(p.component);
        drag && drag->edgeBottomY > drag->edgeTopY) {
      Fail(source, p.path,
           "DragObjectY limits reversed: edgeBottomY " + Number(drag->edgeBottomY) +
               " > edgeTopY " + Number(drag->edgeTopY));
    }
  }
}

void LevelCheck::CheckGoalInView(const engine::GameObject& root, const std::string& text,
                                 const std::string& source) {
  const GameLevel* level = root.GetComponent<GameLevel>();
  // A missing GameLevel or target is passed over quietly here, since CheckLevelRules has already
  // reported it.
  if (!level || !level->posTarget.get() || text.find(kGoalOffViewMark) != std::string::npos) return;
  // The camera rolls by cameraRotZ about its centre: look at the goal in its frame.
  const float roll = glm::radians(static_cast<float>(level->cameraRotZ));
  const glm::vec3 goal = level->posTarget->position();
  const glm::vec2 seen(goal.x * std::cos(roll) + goal.y * std::sin(roll),
                       -goal.x * std::sin(roll) + goal.y * std::cos(roll));
  std::string outside;
  for (const Aspect& aspect : kAspects) {
    const float halfHeight = CameraSizeFor(aspect.rate);
    const float halfWidth = halfHeight * aspect.rate;
    // At 16:9 the goal may reach 8.39 sideways and 4.5 up or down; at 4:3 it is 9.21 and 6.79. A
    // goal exactly on the limit passes.
    if (std::abs(seen.x) > halfWidth - kGoalMargin || std::abs(seen.y) > halfHeight - kGoalMargin) {
      if (!outside.empty()) outside += ", ";
      outside += std::string(aspect.name) + " (x within " + Number(halfWidth - kGoalMargin) +
                 ", y within " + Number(halfHeight - kGoalMargin) + ")";
    }
  }
  if (outside.empty()) return;
  // The goal is printed in level coordinates, so it can be found in the scene, while the limits
  // apply to the camera's frame. With a rolled camera the two cannot be compared directly.
  Fail(source, root.name() + "/" + level->posTarget->gameObject()->name(),
       "goal (" + Number(goal.x) + ", " + Number(goal.y) + ") is outside the view at " + outside +
           " (or a comment \"levelcheck: goal-off-view <reason>\")");
}

void LevelCheck::CheckCaptionClear(const engine::GameObject& root, const std::string& text,
                                   const std::string& source) {
  const GameLevel* level = root.GetComponent<GameLevel>();
  if (!level || text.find(kCaptionCoveredMark) != std::string::npos) return;
  const float roll = glm::radians(static_cast<float>(level->cameraRotZ));
  std::vector<std::pair<const engine::SpriteRenderer*, std::string>> sprites;
  CollectShownSprites(root, root.name(), sprites);
  for (const auto& [sprite, path] : sprites) {
    // The box depends on the roll but not on the screen shape, so one box per sprite serves all
    // aspects. Each sprite gives at most one error, which lists every aspect where it covers the
    // caption.
    const Box seen = SeenBox(*sprite, roll);
    std::string covered;
    for (const Aspect& aspect : kAspects) {
      if (!seen.Overlaps(CaptionBand(aspect))) continue;
      if (!covered.empty()) covered += ", ";
      covered += aspect.name;
    }
    if (covered.empty()) continue;
    Fail(source, path,
         "drawn over the level caption at " + covered + " (x " + Number(seen.min.x) + ".." +
             Number(seen.max.x) + ", y " + Number(seen.min.y) + ".." + Number(seen.max.y) +
             "; or a comment \"levelcheck: caption-covered <reason>\")");
  }
}

void LevelCheck::CheckLevelRules(const engine::GameObject& root, const std::string& text,
                                 const std::string& source) {
  const GameLevel* level = root.GetComponent<GameLevel>();
  // A missing GameLevel does not end the checks: triggers, drag limits and the result are still
  // examined, so one run shows as many problems as possible.
  if (!level) {
    Fail(source, root.name(), "no GameLevel on the root");
  } else {
    if (!level->posTsf.get()) Fail(source, root.name(), "GameLevel field 'posTsf' is not set");
    if (!level->posTarget.get())
      Fail(source, root.name(), "GameLevel field 'posTarget' is not set");
  }
  CheckTriggersWired(root, source);
  CheckDragLimits(root, source);
  CheckGoalInView(root, text, source);
  CheckCaptionClear(root, text, source);
  // This return skips only the result checks below, so a new check that the mark should not
  // silence belongs above it.
  if (text.find(kNoResultMark) != std::string::npos) return;
  // The arguments turn exceptions off and allow comments, which the marks rely on. Text that
  // cannot be parsed yields a discarded value instead of a throw.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false, true);
  // The two errors exclude each other: wiring is only looked at once an EventResult exists
  // somewhere in the tree.
  if (!TreeHas<EventResult>(root)) {
    Fail(source, root.name(),
         "no EventResult in the level (or a comment \"levelcheck: no-result <reason>\")");
  } else if (j.is_discarded() || !WiresResult(j, 0)) {
    Fail(source, root.name(),
         "no hook calls EventResult Result/Win/Lose (or a comment \"levelcheck: no-result "
         "<reason>\")");
  }
}

void LevelCheck::CheckColliderLayers(const engine::GameObject& obj, const std::string& path,
                                     const std::string& source) {
  // Inactive objects are checked as well. Layer 15 passes and 16 fails.
  if (obj.GetComponent<engine::Collider2D>() &&
      (obj.layer() < 0 || obj.layer() > kMaxColliderLayer)) {
    Fail(source, path,
         "collider on layer " + std::to_string(obj.layer()) + " (colliders need layers 0-15)");
  }
  const engine::Transform* t = obj.transform();
  for (std::size_t i = 0; i < t->childCount(); ++i) {
    const engine::GameObject& child = *t->GetChild(i)->gameObject();
    CheckColliderLayers(child, path + "/" + child.name(), source);
  }
}

bool LevelCheck::WiresResult(const nlohmann::json& j, int depth) const {
  if (j.is_object()) {
    // The method name alone decides; the target of the call is not looked at.
    if (j.contains("method") && j["method"].is_string() &&
        IsResultMethod(j["method"].get<std::string>()))
      return true;
    // Only stepping into another template raises the depth. Nested objects and arrays within one
    // text keep it, so deeply nested JSON does not use up the limit.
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
  // Ends the search when templates name each other in a circle. The level itself is depth 0, so
  // templates are read down to depth 16.
  if (depth > kMaxNesting) return false;
  auto text = engine::Resources::ReadText(resourcePath, {".json"});
  // A template that cannot be read or parsed simply counts as wiring no result; no error is added
  // from here.
  if (!text) return false;
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false, true);
  return !j.is_discarded() && WiresResult(j, depth);
}

void LevelCheck::Fail(const std::string& source, const std::string& where,
                      const std::string& what) {
  errors_.push_back(source + ": " + where + ": " + what);
}
