/*
 * Builds detached object trees from JSON, for templates and for scenes. ParseJson reads the text,
 * BuildObject and ApplyBody recurse through the document, and component fields load through a
 * LoadSession that collects errors and queues references. Finish resolves the references once the
 * whole tree exists, then hands over the root or, after any error, logs the list and drops the
 * tree. Scenes take the same path in steps: BeginScene, ContinueScene until it returns false, then
 * FinishScene. Nested templates are loaded through Resources, and a shared stack of paths reveals
 * cycles.
 */
#include "engine/data/TemplateLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "engine/assets/Resources.h"
#include "engine/data/Instantiator.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/log/LogText.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SaneValue.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

using nlohmann::json;

// A function-local static is built on first use, so it exists whenever SetLayerResolver is called.
// Until a resolver is set, layer names in files are errors.
std::function<int(const std::string&)>& LayerResolver() {
  static std::function<int(const std::string&)> resolver;
  return resolver;
}

// Templates being loaded right now, outermost first: a nested template already on
// this stack is a cycle.
std::vector<std::string>& LoadingStack() {
  static std::vector<std::string> stack;
  return stack;
}

// The keys an object entry may have. A key added to the format must be listed here too, or
// ApplyObjectKeys reports it as unknown.
const std::vector<std::string> kObjectKeys = {"name", "template",   "active",   "layer",
                                              "tag",  "position",   "rotation", "scale",
                                              "rect", "components", "children", "overrides"};

// The state of one file's load: the errors so far and the place being read. The builders keep
// objectPath, component and field up to date while they walk the document, so Error can name the
// place without being told.
class LoadSession : public FieldLoadContext {
 public:
  explicit LoadSession(std::string file) : file_(std::move(file)) {}

  std::vector<std::string> errors;
  // Set by Finish before references are resolved; their paths start from this object.
  GameObject* root = nullptr;
  std::string objectPath;
  std::string component;
  std::string field;

  std::string Where() const {
    // While references are resolved the walk is over, so the place recorded with the reference is
    // used instead of the current one.
    if (!fixedWhere_.empty()) return fixedWhere_;
    std::string where = file_ + ": " + (objectPath.empty() ? "<root>" : objectPath);
    if (!component.empty()) where += ": " + component;
    if (!field.empty()) {
      // Nested lists add one index per level: field "points" with indices 2 and 0 reads
      // points[2][0].
      std::string indexed = field;
      for (std::size_t i : indices_) indexed += "[" + std::to_string(i) + "]";
      where += " field " + LogText::Quote(indexed);
    }
    return where;
  }
  const std::string& file() const { return file_; }

  void Error(const std::string& detail) override { errors.push_back(Where() + ": " + detail); }
  void PushIndex(std::size_t index) override { indices_.push_back(index); }
  void PopIndex() override {
    if (!indices_.empty()) indices_.pop_back();
  }
  void RequestReference(const std::string& path, const std::string& expectedType,
                        Assign assign) override {
    // The place is stored as text now, because a problem with the reference shows up only after
    // the walk has moved on.
    pending_.push_back({path, expectedType, std::move(assign), Where()});
  }
  std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path) override {
    std::shared_ptr<void> asset = Resources::LoadUntyped(type, path);
    if (!asset) Error("missing or unreadable asset '" + path + "'");
    return asset;
  }

  // Resolves every queued reference; resolving may queue more (hook arguments).
  void ResolveAll() {
    while (!pending_.empty()) {
      // The batch is taken out first, since resolving may push to pending_, which would invalidate
      // an iteration over it. New entries wait for the next round.
      auto batch = std::move(pending_);
      pending_.clear();
      for (auto& reference : batch) Resolve(reference);
    }
    fixedWhere_.clear();
  }

 private:
  struct Pending {
    std::string path;
    std::string expected;
    Assign assign;
    std::string where;
  };

  // Splits "#path:Type" and passes what it finds to the field. "#Body/Arm:Light" gives the object
  // path "Body/Arm" and the type "Light". A lone "#" means the root object, and without a type the
  // component passed on is null.
  void Resolve(const Pending& reference) {
    fixedWhere_ = reference.where;
    if (reference.path.empty() || reference.path[0] != '#') {
      Error("reference '" + reference.path +
            "' must start with '#' (a path from the template root)");
      return;
    }
    std::string objectPart = reference.path.substr(1);
    std::string typePart;
    if (auto colon = objectPart.find(':'); colon != std::string::npos) {
      typePart = objectPart.substr(colon + 1);
      objectPart = objectPart.substr(0, colon);
    }
    GameObject* target = root;
    if (!objectPart.empty()) {
      Transform* found = root->transform()->Find(objectPart);
      target = found ? found->gameObject() : nullptr;
    }
    if (!target) {
      Error("unresolved reference '" + reference.path + "': no object '" + objectPart + "'");
      return;
    }
    Component* referenced = nullptr;
    if (!typePart.empty()) {
      const TypeInfo* type = TypeRegistry::Instance().Find(typePart);
      if (!type) {
        Error("unresolved reference '" + reference.path + "': unknown component type '" + typePart +
              "'");
        return;
      }
      for (auto& candidate : target->components()) {
        const TypeInfo* candidateType = TypeRegistry::Instance().Of(*candidate);
        // Derived types match too, and the first match in the object's component order wins.
        if (candidateType && candidateType->IsA(type)) {
          referenced = candidate.get();
          break;
        }
      }
      if (!referenced) {
        Error("unresolved reference '" + reference.path + "': object has no " + typePart);
        return;
      }
    }
    // The field's own code decides whether the target fits; an empty answer means that it was
    // accepted.
    std::string problem = reference.assign(target, referenced);
    if (!problem.empty()) Error("reference '" + reference.path + "' " + problem);
  }

  std::string file_;
  std::string fixedWhere_;
  std::vector<std::size_t> indices_;
  std::vector<Pending> pending_;
};

// A number for the transform: finite and within SaneValue's range, read as double first
// so that 1e39 is refused rather than turned into infinity.
bool ReadSane(const json& j, float& out, LoadSession& session, const char* key) {
  if (!j.is_number()) {
    session.Error(std::string("'") + key + "' expected numbers, found " + JsonKindName(j));
    return false;
  }
  const double v = j.get<double>();
  if (!SaneValue::Is(v)) {
    session.Error(std::string("'") + key + "' value " + j.dump() + " is " + SaneValue::Reason());
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

// Reads a single number or a list of 2 or 3. With defaultZ 1, the number 2 gives (2, 2, 1) and [3,
// 4] gives (3, 4, 1). On an error `out` keeps its old value, since the list is collected in a
// local vector first.
bool ReadVec3(const json& j, glm::vec3& out, float defaultZ, LoadSession& session,
              const char* key) {
  if (j.is_number()) {
    float v = 0.f;
    if (!ReadSane(j, v, session, key)) return false;
    out = glm::vec3(v, v, defaultZ);
    return true;
  }
  if (!j.is_array() || j.size() < 2 || j.size() > 3) {
    session.Error(std::string("'") + key + "' must be a list of 2 or 3 numbers, found " +
                  JsonKindName(j));
    return false;
  }
  glm::vec3 v(0.f, 0.f, defaultZ);
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!ReadSane(j[i], v[static_cast<glm::length_t>(i)], session, key)) return false;
  }
  out = v;
  return true;
}

// An optional key of the given JSON type; `fallback` when absent, an error when of another type.
bool ReadBool(const json& j, const char* key, bool fallback, LoadSession& session) {
  if (!j.contains(key)) return fallback;
  if (j[key].is_boolean()) return j[key].get<bool>();
  // The fallback only lets the walk go on and find further errors; the recorded error already
  // refuses the file.
  session.Error(std::string("'") + key + "' expected true or false, found " + JsonKindName(j[key]));
  return fallback;
}

std::string ReadString(const json& j, const char* key, const std::string& fallback,
                       LoadSession& session) {
  if (!j.contains(key)) return fallback;
  if (j[key].is_string()) return j[key].get<std::string>();
  session.Error(std::string("'") + key + "' expected a string, found " + JsonKindName(j[key]));
  return fallback;
}

// Touches only what the entry names, so a nested template or an override keeps its other values. A
// bad key is recorded and the rest are still applied, so one load can report several mistakes.
void ApplyObjectKeys(GameObject& object, const json& j, LoadSession& session) {
  for (auto& [key, value] : j.items()) {
    if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end()) {
      session.Error("unknown key " + LogText::Quote(key));
    }
  }
  if (j.contains("active")) {
    if (j["active"].is_boolean())
      object.SetActive(j["active"].get<bool>());
    else
      session.Error(std::string("'active' expected true or false, found ") +
                    JsonKindName(j["active"]));
  }
  if (j.contains("layer")) {
    const json& layerValue = j["layer"];
    // The range is tested in 64 bits before the value is read as int, so 4294967296 is refused
    // instead of being cut down to 0.
    if (layerValue.is_number_integer() && layerValue.get<std::int64_t>() >= 0 &&
        layerValue.get<std::int64_t>() < 32) {
      object.set_layer(layerValue.get<int>());
    } else if (layerValue.is_string()) {
      // Without a resolver the result is -1, which is reported as an unknown layer.
      int layer = LayerResolver() ? LayerResolver()(layerValue.get<std::string>()) : -1;
      if (layer < 0)
        session.Error("unknown layer " + LogText::Quote(layerValue.get<std::string>()));
      else
        object.set_layer(layer);
    } else {
      session.Error(std::string("'layer' expected a layer name or a number 0..31, found ") +
                    JsonKindName(layerValue));
    }
  }
  if (j.contains("tag")) {
    if (j["tag"].is_string())
      object.set_tag(j["tag"].get<std::string>());
    else
      session.Error(std::string("'tag' expected a string, found ") + JsonKindName(j["tag"]));
  }
  Transform* transform = object.transform();
  glm::vec3 v;
  // A missing z keeps the current one: with local z 5, [1, 2] gives (1, 2, 5). On a RectTransform
  // the value is the anchored position and z is not used.
  if (j.contains("position") &&
      ReadVec3(j["position"], v, transform->localPosition().z, session, "position")) {
    if (auto* rt = dynamic_cast<RectTransform*>(transform))
      rt->SetAnchoredPosition({v.x, v.y});
    else
      transform->SetLocalPosition(v);
  }
  if (j.contains("rotation")) {
    const json& rotation = j["rotation"];
    float z = 0.f;
    // A single number is a turn about z, so 90 gives (0, 0, 90). ReadVec3 would put it into x and
    // y, which is why it is handled before that call.
    if (rotation.is_number()) {
      if (ReadSane(rotation, z, session, "rotation")) transform->SetLocalEulerAngles({0, 0, z});
    } else if (ReadVec3(rotation, v, 0.f, session, "rotation"))
      transform->SetLocalEulerAngles(v);
  }
  // A missing z becomes 1 here, not the current value, so a scale of 2 gives (2, 2, 1).
  if (j.contains("scale") && ReadVec3(j["scale"], v, 1.f, session, "scale"))
    transform->SetLocalScale(v);
}

// Finds or creates the component an entry names, then loads its fields. With patchExisting, used
// for nested templates and overrides, the first component of that type is changed in place;
// otherwise each entry adds a new one, even if the type is already there.
void ApplyComponent(GameObject& object, const json& entry, bool patchExisting,
                    LoadSession& session) {
  if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
    session.Error(std::string("a component needs a \"type\" string") +
                  (entry.is_object() && entry.contains("type")
                       ? std::string(", found ") + JsonKindName(entry["type"])
                       : ""));
    return;
  }
  const std::string typeName = entry["type"].get<std::string>();
  session.component = typeName;
  const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
  Component* target = nullptr;
  if (!type) {
    session.Error("unknown component type " + LogText::Quote(typeName));
  } else if (typeName == "Transform" || typeName == "RectTransform") {
    // The transform was made with the object, so the entry fills that one in instead of adding a
    // component.
    target = object.transform();
    // BuildObject makes a new object a rect when it lists this component, so the error is for
    // nested templates and overrides whose object has a plain transform.
    if (typeName == "RectTransform" && !dynamic_cast<RectTransform*>(target)) {
      session.Error("RectTransform fields on an object without \"rect\": true");
      target = nullptr;
    }
  } else if (!type->factory) {
    session.Error("type '" + typeName + "' cannot be placed in a file");
  } else {
    if (patchExisting) {
      for (auto& existing : object.components()) {
        // The type must be the same, not a derived one as in Resolve, so an entry for a base class
        // does not change a derived component.
        if (TypeRegistry::Instance().Of(*existing) == type) {
          target = existing.get();
          break;
        }
      }
    }
    // Reached when patching found no match too, so an override can also add components. A second
    // entry of the same type then patches the one just added.
    if (!target) target = object.AddComponent(type->factory());
  }
  if (target) {
    for (auto& [key, value] : entry.items()) {
      if (key == "type") continue;
      session.field = key;
      const FieldInfo* fieldInfo = type->FindField(key);
      if (!fieldInfo)
        session.Error("unknown field " + LogText::Quote(key));
      else
        fieldInfo->load(*target, value, session);
    }
  }
  // Errors recorded after this entry must not name its component or field.
  session.field.clear();
  session.component.clear();
}

std::unique_ptr<GameObject> BuildObject(const json& j, const std::string& parentPath,
                                        LoadSession& session);

// Applies an entry to an object that exists: its own keys, then components, children and
// overrides. Overrides come last, so they can also reach children added by the same entry. It
// calls itself for each override.
void ApplyBody(GameObject& object, const json& j, bool patchExisting, LoadSession& session) {
  ApplyObjectKeys(object, j, session);
  if (j.contains("components")) {
    if (!j["components"].is_array())
      session.Error("'components' must be a list");
    else
      for (auto& componentEntry : j["components"])
        ApplyComponent(object, componentEntry, patchExisting, session);
  }
  // Building a child changes the session's path, so this copy is put back after each child and
  // each override.
  const std::string here = session.objectPath;
  if (j.contains("children")) {
    if (!j["children"].is_array()) {
      session.Error("'children' must be a list");
    } else {
      for (auto& childEntry : j["children"]) {
        // A null child has already recorded its error; its siblings are still built, so their
        // errors show up in the same load.
        if (auto child = BuildObject(childEntry, here, session))
          GameObject::Adopt(std::move(child), object.transform());
        session.objectPath = here;
      }
    }
  }
  if (j.contains("overrides")) {
    if (!j["overrides"].is_object()) {
      session.Error("'overrides' must map child paths to changes");
      return;
    }
    for (auto& [path, change] : j["overrides"].items()) {
      // Set before the lookup, so that the error for a missing object names the full path: "Car"
      // with the override "Door/Handle" gives "Car/Door/Handle".
      session.objectPath = here + "/" + path;
      Transform* found = object.transform()->Find(path);
      if (!found) {
        session.Error("override of an object that the template does not have");
      } else if (!change.is_object()) {
        session.Error("an override must be an object");
      } else {
        // Passing true makes listed components change the existing ones; listed children are still
        // added as new objects.
        ApplyBody(*found->gameObject(), change, true, session);
      }
      session.objectPath = here;
    }
  }
}

// Builds one entry with everything below it, or records an error and returns null. An entry with
// "template" starts from a clone of that template's prototype and has its own keys applied on top;
// other entries start from an empty object.
std::unique_ptr<GameObject> BuildObject(const json& j, const std::string& parentPath,
                                        LoadSession& session) {
  if (!j.is_object()) {
    session.objectPath = parentPath;
    session.Error("an object must be a JSON object");
    return nullptr;
  }
  // The path in errors needs the name, so a bad one is reported before anything else.
  const std::string given =
      j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
  std::string name = given;
  std::unique_ptr<GameObject> object;
  bool nested = j.contains("template");
  if (nested) {
    if (!j["template"].is_string()) {
      session.objectPath = parentPath;
      session.Error("'template' must be a resource path");
      return nullptr;
    }
    const std::string path = j["template"].get<std::string>();
    // "Props/Crate" gives the name "Crate". Without a slash rfind returns npos, adding 1 wraps to
    // 0, and the whole path is the name.
    if (name.empty()) name = path.substr(path.rfind('/') + 1);
    session.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
    auto& stack = LoadingStack();
    // Must come before the load: loading a template that is still being built would come back here
    // and recurse without end. If A nests B and B nests A, the message ends in "A -> B -> A".
    if (std::find(stack.begin(), stack.end(), path) != stack.end()) {
      std::string chain;
      for (auto& loading : stack) chain += loading + " -> ";
      session.Error("nested template cycle: " + chain + path);
      return nullptr;
    }
    auto proto = Resources::Load<Template>(path);
    // The nested file has a session of its own that logs the details; this error adds the place
    // that needed it.
    if (!proto) {
      session.Error("nested template '" + path + "' could not be loaded");
      return nullptr;
    }
    // A clone, so the keys applied below do not change the prototype that other users of the
    // template copy.
    object = Instantiator::CloneDetached(proto->prototype());
    object->set_name(name);
  } else {
    if (name.empty()) name = "GameObject";
    session.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
    bool isRect = ReadBool(j, "rect", false, session);
    // The kind of transform is fixed at creation, so the components are scanned ahead: listing a
    // RectTransform works like "rect": true. Malformed entries are passed over here and reported
    // by ApplyComponent.
    if (j.contains("components") && j["components"].is_array()) {
      for (auto& componentEntry : j["components"]) {
        if (componentEntry.is_object() && componentEntry.contains("type") &&
            componentEntry["type"] == "RectTransform")
          isRect = true;
      }
    }
    object = GameObject::CreateDetached(name, isRect);
  }
  if (j.contains("name") && !j["name"].is_string()) {
    session.Error(std::string("'name' expected a string, found ") + JsonKindName(j["name"]));
  }
  ApplyBody(*object, j, nested, session);
  return object;
}

// Every key is type-checked where it is read; this is the net for one that is not, so a
// wrong type is an error naming the place, never an abort.
std::unique_ptr<GameObject> BuildGuarded(const json& j, LoadSession& session) {
  try {
    return BuildObject(j, "", session);
  } catch (const json::exception& e) {
    session.Error(std::string("unexpected JSON type: ") + e.what());
    return nullptr;
  }
}

// The common end of loads that got as far as a session, also of those that failed early and pass a
// null root. The result has either a root or at least one error, and only failures are logged.
TemplateLoadResult Finish(std::unique_ptr<GameObject> root, LoadSession& session) {
  TemplateLoadResult result;
  if (root) {
    // References wait until here because they may point to objects built later than the field that
    // names them.
    session.root = root.get();
    session.ResolveAll();
  }
  result.errors = std::move(session.errors);
  if (result.errors.empty() && root) {
    result.root = std::move(root);
  } else {
    if (result.errors.empty()) result.errors.push_back(session.file() + ": nothing was loaded");
    for (auto& e : result.errors) Log::Error("{}", e);
  }
  return result;
}

bool ParseJson(const std::string& text, const std::string& sourceName, json& out,
               LoadSession& session) {
  // JSON readers keep the last of two equal keys silently; in a data file that is
  // almost always a mistake (two "type" keys in one component), so refuse it.
  std::vector<std::vector<std::string>> keysPerObject;
  std::vector<std::string> duplicates;
  json::parser_callback_t watchKeys = [&](int, json::parse_event_t event, json& parsed) {
    // One key list per open object, so only keys of the same object are compared: {"a": {"a": 1}}
    // passes, {"a": 1, "a": 2} is reported.
    if (event == json::parse_event_t::object_start) {
      keysPerObject.emplace_back();
    } else if (event == json::parse_event_t::object_end) {
      if (!keysPerObject.empty()) keysPerObject.pop_back();
    } else if (event == json::parse_event_t::key && !keysPerObject.empty()) {
      auto& keys = keysPerObject.back();
      const std::string key = parsed.get<std::string>();
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) duplicates.push_back(key);
      keys.push_back(key);
    }
    return true;
  };
  std::string error;
  std::optional<json> parsed = JsonText::Parse(text, error, watchKeys);
  if (!parsed) {
    // Added directly rather than through Error, as there is no object yet whose path could be
    // named.
    session.errors.push_back(sourceName + ": " + error);
    return false;
  }
  out = std::move(*parsed);
  for (auto& key : duplicates)
    session.errors.push_back(sourceName + ": key " + LogText::Quote(key) +
                             " appears twice in one object");
  return duplicates.empty();
}

TemplateLoadResult NotFound(const std::string& resourcePath) {
  TemplateLoadResult result;
  result.errors.push_back(resourcePath + ".json: file not found (or refused)");
  Log::Error("{}", result.errors.back());
  return result;
}

// Keeps a path on the loading stack for one scope, so it is removed on every return and when an
// exception passes. Entries must end in reverse order of creation, since the last path is popped.
struct StackEntry {
  explicit StackEntry(const std::string& path) { LoadingStack().push_back(path); }
  ~StackEntry() { LoadingStack().pop_back(); }
};

}  // namespace

void TemplateLoader::SetLayerResolver(std::function<int(const std::string&)> resolver) {
  LayerResolver() = std::move(resolver);
}

TemplateLoadResult TemplateLoader::LoadText(const std::string& text,
                                            const std::string& sourceName) {
  LoadSession session(sourceName);
  json j;
  if (!ParseJson(text, sourceName, j, session)) return Finish(nullptr, session);
  if (!j.is_object()) {
    session.errors.push_back(sourceName + ": a template must be a JSON object");
    return Finish(nullptr, session);
  }
  return Finish(BuildGuarded(j, session), session);
}

TemplateLoadResult TemplateLoader::LoadFile(const std::string& resourcePath) {
  auto text = Resources::ReadText(resourcePath, {".json"});
  if (!text) return NotFound(resourcePath);
  // Pushed as the resource path without ".json", the form that "template" keys use and BuildObject
  // compares.
  StackEntry entry(resourcePath);
  return LoadText(*text, resourcePath + ".json");
}

// What a scene build keeps between its steps. All root objects share one session and hang under
// one holder, which Finish uses as the root for references, so an object in one root can refer to
// another root.
struct TemplateLoader::SceneBuild {
  explicit SceneBuild(std::string sourceName) : session(std::move(sourceName)) {}
  LoadSession session;
  json document;
  std::unique_ptr<GameObject> holder;
  std::size_t next = 0;  // the next entry of "objects" to build
};

namespace {

// Reads and checks a scene document into `build`; false (errors in the session) when refused.
bool StartSceneBuild(const std::string& text, TemplateLoader::SceneBuild& build) {
  LoadSession& session = build.session;
  const std::string& sourceName = session.file();
  if (!ParseJson(text, sourceName, build.document, session)) return false;
  const json& j = build.document;
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
    session.errors.push_back(sourceName + ": a scene must be an object with an \"objects\" list");
    return false;
  }
  // An unknown key does not end the build: the objects are still checked, and the recorded error
  // makes Finish refuse the scene.
  for (auto& [key, value] : j.items()) {
    if (key != "name" && key != "objects")
      session.errors.push_back(sourceName + ": unknown key '" + key + "'");
  }
  build.holder = GameObject::CreateDetached(ReadString(j, "name", "Scene", session));
  return true;
}

}  // namespace

// Builds one entry of "objects" and tells whether more remain: three entries give true, true,
// false. An empty list gives false at once, and FinishScene then returns a holder without
// children.
bool TemplateLoader::ContinueScene(SceneBuild& build) {
  const json& objects = build.document["objects"];
  if (build.next >= objects.size()) return false;
  // `next` moves on even when the entry fails, so a bad object is neither tried again nor in the
  // way of the following ones.
  if (auto child = BuildGuarded(objects[build.next++], build.session)) {
    GameObject::Adopt(std::move(child), build.holder->transform());
  }
  return build.next < objects.size();
}

TemplateLoadResult TemplateLoader::FinishScene(SceneBuild& build) {
  // Takes the holder out of the build, so this is called once, after the last ContinueScene.
  return Finish(std::move(build.holder), build.session);
}

// On success the build is ready for ContinueScene and `failed` is left alone. On null, `failed`
// holds the errors, which are already logged.
std::shared_ptr<TemplateLoader::SceneBuild> TemplateLoader::BeginScene(
    const std::string& resourcePath, TemplateLoadResult& failed) {
  auto text = Resources::ReadText(resourcePath, {".json"});
  if (!text) {
    failed = NotFound(resourcePath);
    return nullptr;
  }
  auto build = std::make_shared<SceneBuild>(resourcePath + ".json");
  if (!StartSceneBuild(*text, *build)) {
    failed = Finish(nullptr, build->session);
    return nullptr;
  }
  return build;
}

TemplateLoadResult TemplateLoader::LoadSceneText(const std::string& text,
                                                 const std::string& sourceName) {
  SceneBuild build(sourceName);
  if (!StartSceneBuild(text, build)) return Finish(nullptr, build.session);
  // The condition does the work, one object per round.
  while (ContinueScene(build)) {
  }
  return FinishScene(build);
}

TemplateLoadResult TemplateLoader::LoadSceneFile(const std::string& resourcePath) {
  auto text = Resources::ReadText(resourcePath, {".json"});
  if (!text) return NotFound(resourcePath);
  return LoadSceneText(*text, resourcePath + ".json");
}

}  // namespace engine
