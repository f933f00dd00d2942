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

// Compared only with a transition's source name, which ReadTransitions then turns into kAnyState.
// ReadStates reports a state that uses it, because a "from" of that name could never mean the
// state itself.
constexpr const char* kAnyStateName = "AnyState";

// Checks and fetches the fields of one file's JSON. A problem adds a line to the error list and
// reading goes on, so one run can report many mistakes; Parse then judges success by whether the
// list grew. The getters test presence and type before converting, since nlohmann's get throws on
// a mismatch.
class Reader {
 public:
  Reader(std::string file, std::vector<std::string>& errors)
      : file_(std::move(file)), errors_(errors) {}

  // Builds "file: where: what", for example "Anim/Hero.json: state 'Idle': frameRate must be above
  // 0".
  void Error(const std::string& where, const std::string& what) {
    errors_.push_back(file_ + ": " + where + ": " + what);
  }

  // `j` must be an object, because nlohmann's iterator key() throws for other kinds of value; each
  // caller tests is_object first.
  void CheckKeys(const nlohmann::json& j, const std::string& where,
                 std::initializer_list<const char*> known) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool ok = false;
      for (const char* k : known) ok = ok || it.key() == k;
      if (!ok) Error(where, "unknown key '" + it.key() + "'");
    }
  }

  // Nothing is returned both for an absent key and for a value of the wrong type, and the second
  // is an error even when the key is optional. The contains test has to come first: operator[] on
  // a const json requires the key to exist.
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

  // `out` must already hold its default, since it is left untouched when the key is absent or the
  // value is refused. The SaneValue test sees the double, before the cast narrows it to T.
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

  // Null means absent or not a list, and only the latter adds an error. The result points into
  // `j`, so it is valid only as long as that document lives.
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
  // Refers to the caller's vector, which must outlive the reader; Parse compares its size before
  // and after reading.
  std::vector<std::string>& errors_;
};

// The match is exact and case-sensitive: "bool" yields nothing, and ReadParameters then reports it
// as an unknown type.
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

// Settles at load time whether a test makes sense for a parameter's kind, so a stored condition
// has a mode that suits its parameter. Greater on an Int passes, for example, while Equals on a
// Float is refused.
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
  // The cases above cover every mode, so this is reached only by a value outside the enum.
  return false;
}

// Fills controller.parameters, whose positions become the indices stored in conditions, so it must
// run before ReadTransitions. A parameter with a bad default is still added, which spares the
// conditions that name it a follow-on error; one without a usable type is dropped.
void ReadParameters(const nlohmann::json& root, AnimatorController& controller, Reader& reader) {
  const nlohmann::json* list = reader.List(root, "parameters", "parameters");
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    std::string where = "parameter " + std::to_string(i);
    if (!entry.is_object()) {
      reader.Error(where, "must be an object");
      continue;
    }
    reader.CheckKeys(entry, where, {"name", "type", "default"});
    AnimatorParameter param;
    param.name = reader.String(entry, "name", where, true).value_or("");
    // From here on messages carry the name in place of the position: "parameter 'jump'" instead of
    // "parameter 2".
    if (!param.name.empty()) where = "parameter '" + param.name + "'";
    // The new entry joins the list only at the end of the loop body, so a match here is an earlier
    // declaration.
    if (!param.name.empty() && controller.FindParameter(param.name) >= 0)
      reader.Error(where, "declared twice");
    std::string typeName = reader.String(entry, "type", where, true).value_or("");
    auto type = ParameterTypeOf(typeName);
    if (!type) {
      // A missing type was already reported by String, so only a name that was given and not
      // recognised adds a message.
      if (!typeName.empty())
        reader.Error(where, "unknown type '" + typeName + "' (Float, Int, Bool or Trigger)");
      continue;
    }
    param.type = *type;
    // Only the default that belongs to the type is read; the other default fields keep their
    // initial values.
    if (param.type == AnimatorParameterType::Float)
      reader.Number(entry, "default", where, param.defaultFloat);
    if (param.type == AnimatorParameterType::Int)
      reader.Number(entry, "default", where, param.defaultInt);
    if (param.type == AnimatorParameterType::Bool)
      reader.Bool(entry, "default", where, param.defaultBool);
    if (param.type == AnimatorParameterType::Trigger && entry.contains("default"))
      reader.Error(where, "a trigger has no default");
    controller.parameters.push_back(std::move(param));
  }
}

// A state may leave out "frames": both lists then stay empty and length() counts the clip as 1
// second.
void ReadFrames(const nlohmann::json& entry, AnimatorState& state, const std::string& where,
                Reader& reader) {
  const nlohmann::json* frames = reader.List(entry, "frames", where);
  if (!frames) return;
  for (std::size_t f = 0; f < frames->size(); ++f) {
    const std::string frameWhere = where + " frame " + std::to_string(f);
    if (!(*frames)[f].is_string()) {
      reader.Error(frameWhere, "must be a sprite resource path");
      continue;
    }
    std::string path = (*frames)[f].get<std::string>();
    // Asking HasLoader first avoids a load that cannot succeed. With no Sprite loader registered
    // the result is null, so the frame is reported below just like a missing sprite and the
    // controller is refused.
    auto sprite = Resources::HasLoader(typeid(Sprite)) ? Resources::Load<Sprite>(path) : nullptr;
    if (!sprite) reader.Error(frameWhere, "no sprite '" + path + "'");
    // Both lists grow together, even for a null sprite, so an index means the same frame in each.
    state.framePaths.push_back(path);
    state.frames.push_back(sprite);
  }
}

// Appends the states in file order. Their positions are what defaultState and the transitions
// store, so this must run before either is resolved.
void ReadStates(const nlohmann::json& root, AnimatorController& controller, Reader& reader) {
  const nlohmann::json* list = reader.List(root, "states", "states");
  // An absent list, a value that is not a list and an empty list all end here, because
  // defaultState needs a state to point to.
  if (!list || list->empty())
    return reader.Error("states", "a controller needs at least one state");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    std::string where = "state " + std::to_string(i);
    if (!entry.is_object()) {
      reader.Error(where, "must be an object");
      continue;
    }
    reader.CheckKeys(entry, where, {"name", "frames", "frameRate", "loop", "speed"});
    AnimatorState state;
    state.name = reader.String(entry, "name", where, true).value_or("");
    if (!state.name.empty()) where = "state '" + state.name + "'";
    if (state.name == kAnyStateName)
      reader.Error(where, "the name is reserved for transitions from any state");
    if (!state.name.empty() && controller.FindState(state.name) >= 0)
      reader.Error(where, "declared twice");
    reader.Number(entry, "frameRate", where, state.frameRate);
    // length() divides by this rate: 2 frames at 8 per second last 0.25 s, while 0 would give no
    // finite length. The test also covers the default, which passes.
    if (state.frameRate <= 0.f) reader.Error(where, "frameRate must be above 0");
    reader.Bool(entry, "loop", where, state.loop);
    reader.Number(entry, "speed", where, state.speed);
    ReadFrames(entry, state, where, reader);
    controller.states.push_back(std::move(state));
  }
}

// Resolves one condition against the parameters already read and adds it to `transition` only when
// the name, the mode and their pairing are all valid.
void ReadCondition(const nlohmann::json& j, AnimatorTransition& transition,
                   const AnimatorController& controller, const std::string& where, Reader& reader) {
  if (!j.is_object()) return reader.Error(where, "must be an object");
  reader.CheckKeys(j, where, {"parameter", "mode", "threshold"});
  std::string name = reader.String(j, "parameter", where, true).value_or("");
  std::string modeName = reader.String(j, "mode", where, true).value_or("");
  AnimatorCondition condition;
  // The threshold is optional in every mode. Left out it stays 0, so "Greater" on "speed" alone
  // means speed > 0.
  reader.Number(j, "threshold", where, condition.threshold);
  condition.parameter = controller.FindParameter(name);
  if (!name.empty() && condition.parameter < 0)
    reader.Error(where, "unknown parameter '" + name + "'");
  auto mode = ConditionModeOf(modeName);
  if (!modeName.empty() && !mode) {
    reader.Error(where, "unknown condition mode '" + modeName +
                            "' (If, IfNot, Greater, Less, Equals, NotEqual)");
  }
  // The causes were handled above. Stopping here also keeps an index of -1 from reaching the
  // parameters lookup below.
  if (!mode || condition.parameter < 0) return;
  condition.mode = *mode;
  if (!ModeFits(condition.mode, controller.parameters[condition.parameter].type)) {
    reader.Error(where, "mode '" + modeName + "' does not apply to parameter '" + name + "'");
    return;
  }
  transition.conditions.push_back(condition);
}

// Turns state names into indices, so the order of "states" and "transitions" within the file does
// not matter, only that ReadStates has run. Reading continues after a bad field in order to report
// the remaining ones too.
void ReadTransitions(const nlohmann::json& root, AnimatorController& controller, Reader& reader) {
  const nlohmann::json* list = reader.List(root, "transitions", "transitions");
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& j = (*list)[i];
    std::string where = "transition " + std::to_string(i);
    if (!j.is_object()) {
      reader.Error(where, "must be an object");
      continue;
    }
    reader.CheckKeys(
        j, where, {"from", "to", "hasExitTime", "exitTime", "canTransitionToSelf", "conditions"});
    std::string from = reader.String(j, "from", where, true).value_or("");
    std::string to = reader.String(j, "to", where, true).value_or("");
    where += " (" + from + " -> " + to + ")";
    AnimatorTransition transition;
    // kAnyState and FindState's "absent" are both -1, so the index alone cannot tell "AnyState"
    // from a misspelt name. The check below therefore compares the name as well; without its
    // error, a typo would turn into a transition from any state.
    transition.from =
        from == kAnyStateName ? AnimatorTransition::kAnyState : controller.FindState(from);
    transition.to = controller.FindState(to);
    if (!from.empty() && from != kAnyStateName && transition.from < 0)
      reader.Error(where, "unknown state '" + from + "'");
    if (!to.empty() && transition.to < 0) reader.Error(where, "unknown state '" + to + "'");
    reader.Bool(j, "hasExitTime", where, transition.hasExitTime);
    reader.Number(j, "exitTime", where, transition.exitTime);
    if (transition.exitTime < 0.f) reader.Error(where, "exitTime must not be negative");
    reader.Bool(j, "canTransitionToSelf", where, transition.canTransitionToSelf);
    // Each condition is reported by its position, for example "transition 0 (Idle -> Run)
    // condition 0".
    if (const nlohmann::json* conditions = reader.List(j, "conditions", where)) {
      for (std::size_t k = 0; k < conditions->size(); ++k) {
        ReadCondition((*conditions)[k], transition, controller,
                      where + " condition " + std::to_string(k), reader);
      }
    }
    // Looks at the list in the file, not at transition.conditions: a condition that was refused
    // has its own error and should not also be reported as missing.
    if (!transition.hasExitTime && (!j.contains("conditions") || j["conditions"].empty())) {
      reader.Error(where, "needs a condition or an exit time");
    }
    // Added even when an index is unresolved, which is harmless only because Parse discards the
    // controller once an error was recorded.
    controller.transitions.push_back(std::move(transition));
  }
}

}  // namespace

// The order of the steps matters: parameters and states come first because the default state and
// the transitions refer to them by index.
std::shared_ptr<AnimatorController> AnimatorControllerLoader::Parse(
    const nlohmann::json& json, const std::string& file, std::vector<std::string>& errors) {
  // The caller's vector may already hold messages, so success means that no new ones were added,
  // not that it is empty.
  const std::size_t before = errors.size();
  Reader reader(file, errors);
  if (!json.is_object()) {
    reader.Error("top level", "must be an object");
    return nullptr;
  }
  reader.CheckKeys(json, "top level", {"parameters", "defaultState", "states", "transitions"});
  auto controller = std::make_shared<AnimatorController>();
  ReadParameters(json, *controller, reader);
  ReadStates(json, *controller, reader);
  // Without the key defaultState keeps its initial 0, the first state.
  if (auto name = reader.String(json, "defaultState", "defaultState", false)) {
    controller->defaultState = controller->FindState(*name);
    if (controller->defaultState < 0) {
      reader.Error("defaultState", "unknown state '" + *name + "'");
      controller->defaultState = 0;
    }
  }
  ReadTransitions(json, *controller, reader);
  if (errors.size() != before) return nullptr;
  return controller;
}

std::shared_ptr<AnimatorController> AnimatorControllerLoader::Load(
    const std::string& resourcePath) {
  std::optional<nlohmann::json> json = JsonResource::Read(resourcePath, "Animator controller");
  if (!json) return nullptr;
  std::vector<std::string> errors;
  auto controller = Parse(*json, JsonResource::FileName(resourcePath), errors);
  // Parse only collects its messages, so they are logged here, whether one or many.
  for (const std::string& e : errors) Log::Error("{}", e);
  if (controller) controller->set_path(resourcePath);
  return controller;
}

}  // namespace engine
