// Animator controller files ("Anim/Hero" -> assets/Anim/Hero.json, comments allowed):
//
//   { "parameters": [
//       { "name": "grounded", "type": "Bool", "default": true },   // Bool | Trigger | Int | Float
//       { "name": "speed",    "type": "Float", "default": 0 },
//       { "name": "jump",     "type": "Trigger" } ],
//     "defaultState": "Idle",                                     // optional: the first state
//     "states": [
//       { "name": "Idle", "frames": ["Art/Hero/idle0", "Art/Hero/idle1"],
//         "frameRate": 8, "loop": true, "speed": 1 },               // frameRate, loop, speed
//         optional
//       { "name": "Jump", "frames": ["Art/Hero/jump"], "loop": false } ],
//     "transitions": [
//       { "from": "Idle", "to": "Run",
//         "conditions": [ { "parameter": "speed", "mode": "Greater", "threshold": 0.1 } ] },
//       { "from": "AnyState", "to": "Jump", "canTransitionToSelf": false,
//         "conditions": [ { "parameter": "jump", "mode": "If" } ] },
//       { "from": "Land", "to": "Idle", "hasExitTime": true, "exitTime": 1 } ] }
//
// Condition modes: If, IfNot (Bool; If also Trigger), Greater, Less (Float, Int),
// Equals, NotEqual (Int). "AnyState" is reserved as a source; no state may use the
// name. A transition needs at least one condition or an exit time. Unknown keys are
// errors too, so a misspelt key is not silently ignored.
#include "engine/anim/AnimatorControllerLoader.h"

#include <fmt/format.h>

#include <initializer_list>
#include <optional>

#include "engine/assets/JsonResource.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/SaneValue.h"

namespace engine {

namespace {

constexpr const char* kAnyStateName = "AnyState";

class Reader {
 public:
  Reader(std::string file, std::vector<std::string>& errors)
      : file_(std::move(file)), errors_(errors) {}

  void Error(const std::string& where, const std::string& what) {
    errors_.push_back(file_ + ": " + where + ": " + what);
  }

  void CheckKeys(const nlohmann::json& j, const std::string& where,
                 std::initializer_list<const char*> known) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool ok = false;
      for (const char* k : known) ok = ok || it.key() == k;
      if (!ok) Error(where, "unknown key '" + it.key() + "'");
    }
  }

  std::optional<std::string> String(const nlohmann::json& j, const char* key,
                                    const std::string& where, bool required) {
    if (!j.contains(key)) {
      if (required) Error(where, std::string("missing '") + key + "'");
      return std::nullopt;
    }
    if (!j[key].is_string()) {
      Error(where, std::string("'") + key + "' must be a string");
      return std::nullopt;
    }
    return j[key].get<std::string>();
  }

  template <typename T>
  void Number(const nlohmann::json& j, const char* key, const std::string& where, T& out) {
    if (!j.contains(key)) return;
    if (!j[key].is_number()) return Error(where, std::string("'") + key + "' must be a number");
    if (!SaneValue::Is(j[key].get<double>())) {
      return Error(where, std::string("'") + key + "' value " + j[key].dump() + " is " +
                              SaneValue::Reason());
    }
    out = static_cast<T>(j[key].get<double>());
  }

  void Bool(const nlohmann::json& j, const char* key, const std::string& where, bool& out) {
    if (!j.contains(key)) return;
    if (!j[key].is_boolean())
      return Error(where, std::string("'") + key + "' must be true or false");
    out = j[key].get<bool>();
  }

  const nlohmann::json* List(const nlohmann::json& j, const char* key, const std::string& where) {
    if (!j.contains(key)) return nullptr;
    if (!j[key].is_array()) {
      Error(where, std::string("'") + key + "' must be a list");
      return nullptr;
    }
    return &j[key];
  }

 private:
  std::string file_;
  std::vector<std::string>& errors_;
};

std::optional<AnimatorParameterType> ParameterTypeOf(const std::string& name) {
  if (name == "Float") return AnimatorParameterType::Float;
  if (name == "Int") return AnimatorParameterType::Int;
  if (name == "Bool") return AnimatorParameterType::Bool;
  if (name == "Trigger") return AnimatorParameterType::Trigger;
  return std::nullopt;
}

std::optional<AnimatorConditionMode> ConditionModeOf(const std::string& name) {
  if (name == "If") return AnimatorConditionMode::If;
  if (name == "IfNot") return AnimatorConditionMode::IfNot;
  if (name == "Greater") return AnimatorConditionMode::Greater;
  if (name == "Less") return AnimatorConditionMode::Less;
  if (name == "Equals") return AnimatorConditionMode::Equals;
  if (name == "NotEqual") return AnimatorConditionMode::NotEqual;
  return std::nullopt;
}

bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::If:
      return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::IfNot:
      return type == AnimatorParameterType::Bool;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
  }
  return false;
}

void ReadParameters(const nlohmann::json& root, AnimatorController& c, Reader& r) {
  const nlohmann::json* list = r.List(root, "parameters", "parameters");
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& p = (*list)[i];
    std::string where = "parameter " + std::to_string(i);
    if (!p.is_object()) {
      r.Error(where, "must be an object");
      continue;
    }
    r.CheckKeys(p, where, {"name", "type", "default"});
    AnimatorParameter param;
    param.name = r.String(p, "name", where, true).value_or("");
    if (!param.name.empty()) where = "parameter '" + param.name + "'";
    if (!param.name.empty() && c.FindParameter(param.name) >= 0) r.Error(where, "declared twice");
    std::string typeName = r.String(p, "type", where, true).value_or("");
    auto type = ParameterTypeOf(typeName);
    if (!type) {
      if (!typeName.empty())
        r.Error(where, "unknown type '" + typeName + "' (Float, Int, Bool or Trigger)");
      continue;
    }
    param.type = *type;
    if (param.type == AnimatorParameterType::Float)
      r.Number(p, "default", where, param.defaultFloat);
    if (param.type == AnimatorParameterType::Int) r.Number(p, "default", where, param.defaultInt);
    if (param.type == AnimatorParameterType::Bool) r.Bool(p, "default", where, param.defaultBool);
    if (param.type == AnimatorParameterType::Trigger && p.contains("default"))
      r.Error(where, "a trigger has no default");
    c.parameters.push_back(std::move(param));
  }
}

void ReadFrames(const nlohmann::json& s, AnimatorState& state, const std::string& where,
                Reader& r) {
  const nlohmann::json* frames = r.List(s, "frames", where);
  if (!frames) return;
  for (std::size_t f = 0; f < frames->size(); ++f) {
    const std::string frameWhere = where + " frame " + std::to_string(f);
    if (!(*frames)[f].is_string()) {
      r.Error(frameWhere, "must be a sprite resource path");
      continue;
    }
    std::string path = (*frames)[f].get<std::string>();
    auto sprite = Resources::HasLoader(typeid(Sprite)) ? Resources::Load<Sprite>(path) : nullptr;
    if (!sprite) r.Error(frameWhere, "no sprite '" + path + "'");
    state.framePaths.push_back(path);
    state.frames.push_back(sprite);
  }
}

void ReadStates(const nlohmann::json& root, AnimatorController& c, Reader& r) {
  const nlohmann::json* list = r.List(root, "states", "states");
  if (!list || list->empty()) return r.Error("states", "a controller needs at least one state");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& s = (*list)[i];
    std::string where = "state " + std::to_string(i);
    if (!s.is_object()) {
      r.Error(where, "must be an object");
      continue;
    }
    r.CheckKeys(s, where, {"name", "frames", "frameRate", "loop", "speed"});
    AnimatorState state;
    state.name = r.String(s, "name", where, true).value_or("");
    if (!state.name.empty()) where = "state '" + state.name + "'";
    if (state.name == kAnyStateName)
      r.Error(where, "the name is reserved for transitions from any state");
    if (!state.name.empty() && c.FindState(state.name) >= 0) r.Error(where, "declared twice");
    r.Number(s, "frameRate", where, state.frameRate);
    if (state.frameRate <= 0.f) r.Error(where, "frameRate must be above 0");
    r.Bool(s, "loop", where, state.loop);
    r.Number(s, "speed", where, state.speed);
    ReadFrames(s, state, where, r);
    c.states.push_back(std::move(state));
  }
}

void ReadCondition(const nlohmann::json& j, AnimatorTransition& t, const AnimatorController& c,
                   const std::string& where, Reader& r) {
  if (!j.is_object()) return r.Error(where, "must be an object");
  r.CheckKeys(j, where, {"parameter", "mode", "threshold"});
  std::string name = r.String(j, "parameter", where, true).value_or("");
  std::string modeName = r.String(j, "mode", where, true).value_or("");
  AnimatorCondition cond;
  r.Number(j, "threshold", where, cond.threshold);
  cond.parameter = c.FindParameter(name);
  if (!name.empty() && cond.parameter < 0) r.Error(where, "unknown parameter '" + name + "'");
  auto mode = ConditionModeOf(modeName);
  if (!modeName.empty() && !mode) {
    r.Error(where, "unknown condition mode '" + modeName +
                       "' (If, IfNot, Greater, Less, Equals, NotEqual)");
  }
  if (!mode || cond.parameter < 0) return;
  cond.mode = *mode;
  if (!ModeFits(cond.mode, c.parameters[cond.parameter].type)) {
    r.Error(where, "mode '" + modeName + "' does not apply to parameter '" + name + "'");
    return;
  }
  t.conditions.push_back(cond);
}

void ReadTransitions(const nlohmann::json& root, AnimatorController& c, Reader& r) {
  const nlohmann::json* list = r.List(root, "transitions", "transitions");
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& j = (*list)[i];
    std::string where = "transition " + std::to_string(i);
    if (!j.is_object()) {
      r.Error(where, "must be an object");
      continue;
    }
    r.CheckKeys(j, where,
                {"from", "to", "hasExitTime", "exitTime", "canTransitionToSelf", "conditions"});
    std::string from = r.String(j, "from", where, true).value_or("");
    std::string to = r.String(j, "to", where, true).value_or("");
    where += " (" + from + " -> " + to + ")";
    AnimatorTransition t;
    t.from = from == kAnyStateName ? AnimatorTransition::kAnyState : c.FindState(from);
    t.to = c.FindState(to);
    if (!from.empty() && from != kAnyStateName && t.from < 0)
      r.Error(where, "unknown state '" + from + "'");
    if (!to.empty() && t.to < 0) r.Error(where, "unknown state '" + to + "'");
    r.Bool(j, "hasExitTime", where, t.hasExitTime);
    r.Number(j, "exitTime", where, t.exitTime);
    if (t.exitTime < 0.f) r.Error(where, "exitTime must not be negative");
    r.Bool(j, "canTransitionToSelf", where, t.canTransitionToSelf);
    if (const nlohmann::json* conds = r.List(j, "conditions", where)) {
      for (std::size_t k = 0; k < conds->size(); ++k) {
        ReadCondition((*conds)[k], t, c, where + " condition " + std::to_string(k), r);
      }
    }
    if (!t.hasExitTime && (!j.contains("conditions") || j["conditions"].empty())) {
      r.Error(where, "needs a condition or an exit time");
    }
    c.transitions.push_back(std::move(t));
  }
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorControllerLoader::Parse(
    const nlohmann::json& json, const std::string& file, std::vector<std::string>& errors) {
  const std::size_t before = errors.size();
  Reader r(file, errors);
  if (!json.is_object()) {
    r.Error("top level", "must be an object");
    return nullptr;
  }
  r.CheckKeys(json, "top level", {"parameters", "defaultState", "states", "transitions"});
  auto c = std::make_shared<AnimatorController>();
  ReadParameters(json, *c, r);
  ReadStates(json, *c, r);
  if (auto name = r.String(json, "defaultState", "defaultState", false)) {
    c->defaultState = c->FindState(*name);
    if (c->defaultState < 0) {
      r.Error("defaultState", "unknown state '" + *name + "'");
      c->defaultState = 0;
    }
  }
  ReadTransitions(json, *c, r);
  if (errors.size() != before) return nullptr;
  return c;
}

std::shared_ptr<AnimatorController> AnimatorControllerLoader::Load(
    const std::string& resourcePath) {
  std::optional<nlohmann::json> json = JsonResource::Read(resourcePath, "Animator controller");
  if (!json) return nullptr;
  std::vector<std::string> errors;
  auto controller = Parse(*json, JsonResource::FileName(resourcePath), errors);
  for (const std::string& e : errors) Log::Error("{}", e);
  if (controller) controller->set_path(resourcePath);
  return controller;
}

}  // namespace engine
