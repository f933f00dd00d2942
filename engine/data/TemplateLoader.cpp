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

const std::vector<std::string> kObjectKeys = {"name", "template",   "active",   "layer",
                                              "tag",  "position",   "rotation", "scale",
                                              "rect", "components", "children", "overrides"};

class LoadSession : public FieldLoadContext {
 public:
  explicit LoadSession(std::string file) : file_(std::move(file)) {}

  std::vector<std::string> errors;
  GameObject* root = nullptr;
  std::string objectPath;
  std::string component;
  std::string field;

  std::string Where() const {
    if (!fixedWhere_.empty()) return fixedWhere_;
    std::string w = file_ + ": " + (objectPath.empty() ? "<root>" : objectPath);
    if (!component.empty()) w += ": " + component;
    if (!field.empty()) {
      std::string indexed = field;
      for (std::size_t i : indices_) indexed += "[" + std::to_string(i) + "]";
      w += " field " + LogText::Quote(indexed);
    }
    return w;
  }
  const std::string& file() const { return file_; }

  void Error(const std::string& detail) override { errors.push_back(Where() + ": " + detail); }
  void PushIndex(std::size_t index) override { indices_.push_back(index); }
  void PopIndex() override {
    if (!indices_.empty()) indices_.pop_back();
  }
  void RequestReference(const std::string& path, const std::string& expectedType,
                        Assign assign) override {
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
      auto batch = std::move(pending_);
      pending_.clear();
      for (auto& p : batch) Resolve(p);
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

  void Resolve(const Pending& p) {
    fixedWhere_ = p.where;
    if (p.path.empty() || p.path[0] != '#') {
      Error("reference '" + p.path + "' must start with '#' (a path from the template root)");
      return;
    }
    std::string objectPart = p.path.substr(1);
    std::string typePart;
    if (auto colon = objectPart.find(':'); colon != std::string::npos) {
      typePart = objectPart.substr(colon + 1);
      objectPart = objectPart.substr(0, colon);
    }
    GameObject* target = root;
    if (!objectPart.empty()) {
      Transform* t = root->transform()->Find(objectPart);
      target = t ? t->gameObject() : nullptr;
    }
    if (!target) {
      Error("unresolved reference '" + p.path + "': no object '" + objectPart + "'");
      return;
    }
    Component* comp = nullptr;
    if (!typePart.empty()) {
      const TypeInfo* type = TypeRegistry::Instance().Find(typePart);
      if (!type) {
        Error("unresolved reference '" + p.path + "': unknown component type '" + typePart + "'");
        return;
      }
      for (auto& c : target->components()) {
        const TypeInfo* ct = TypeRegistry::Instance().Of(*c);
        if (ct && ct->IsA(type)) {
          comp = c.get();
          break;
        }
      }
      if (!comp) {
        Error("unresolved reference '" + p.path + "': object has no " + typePart);
        return;
      }
    }
    std::string problem = p.assign(target, comp);
    if (!problem.empty()) Error("reference '" + p.path + "' " + problem);
  }

  std::string file_;
  std::string fixedWhere_;
  std::vector<std::size_t> indices_;
  std::vector<Pending> pending_;
};

// A number for the transform: finite and within SaneValue's range, read as double first
// so that 1e39 is refused rather than turned into infinity.
bool ReadSane(const json& j, float& out, LoadSession& s, const char* key) {
  if (!j.is_number()) {
    s.Error(std::string("'") + key + "' expected numbers, found " + JsonKindName(j));
    return false;
  }
  const double v = j.get<double>();
  if (!SaneValue::Is(v)) {
    s.Error(std::string("'") + key + "' value " + j.dump() + " is " + SaneValue::Reason());
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

bool ReadVec3(const json& j, glm::vec3& out, float defaultZ, LoadSession& s, const char* key) {
  if (j.is_number()) {
    float v = 0.f;
    if (!ReadSane(j, v, s, key)) return false;
    out = glm::vec3(v, v, defaultZ);
    return true;
  }
  if (!j.is_array() || j.size() < 2 || j.size() > 3) {
    s.Error(std::string("'") + key + "' must be a list of 2 or 3 numbers, found " +
            JsonKindName(j));
    return false;
  }
  glm::vec3 v(0.f, 0.f, defaultZ);
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!ReadSane(j[i], v[static_cast<glm::length_t>(i)], s, key)) return false;
  }
  out = v;
  return true;
}

// An optional key of the given JSON type; `fallback` when absent, an error when of another type.
bool ReadBool(const json& j, const char* key, bool fallback, LoadSession& s) {
  if (!j.contains(key)) return fallback;
  if (j[key].is_boolean()) return j[key].get<bool>();
  s.Error(std::string("'") + key + "' expected true or false, found " + JsonKindName(j[key]));
  return fallback;
}

std::string ReadString(const json& j, const char* key, const std::string& fallback,
                       LoadSession& s) {
  if (!j.contains(key)) return fallback;
  if (j[key].is_string()) return j[key].get<std::string>();
  s.Error(std::string("'") + key + "' expected a string, found " + JsonKindName(j[key]));
  return fallback;
}

void ApplyObjectKeys(GameObject& obj, const json& j, LoadSession& s) {
  for (auto& [key, value] : j.items()) {
    if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end()) {
      s.Error("unknown key " + LogText::Quote(key));
    }
  }
  if (j.contains("active")) {
    if (j["active"].is_boolean())
      obj.SetActive(j["active"].get<bool>());
    else
      s.Error(std::string("'active' expected true or false, found ") + JsonKindName(j["active"]));
  }
  if (j.contains("layer")) {
    const json& l = j["layer"];
    if (l.is_number_integer() && l.get<std::int64_t>() >= 0 && l.get<std::int64_t>() < 32) {
      obj.set_layer(l.get<int>());
    } else if (l.is_string()) {
      int layer = LayerResolver() ? LayerResolver()(l.get<std::string>()) : -1;
      if (layer < 0)
        s.Error("unknown layer " + LogText::Quote(l.get<std::string>()));
      else
        obj.set_layer(layer);
    } else {
      s.Error(std::string("'layer' expected a layer name or a number 0..31, found ") +
              JsonKindName(l));
    }
  }
  if (j.contains("tag")) {
    if (j["tag"].is_string())
      obj.set_tag(j["tag"].get<std::string>());
    else
      s.Error(std::string("'tag' expected a string, found ") + JsonKindName(j["tag"]));
  }
  Transform* t = obj.transform();
  glm::vec3 v;
  if (j.contains("position") && ReadVec3(j["position"], v, t->localPosition().z, s, "position")) {
    if (auto* rt = dynamic_cast<RectTransform*>(t))
      rt->SetAnchoredPosition({v.x, v.y});
    else
      t->SetLocalPosition(v);
  }
  if (j.contains("rotation")) {
    const json& r = j["rotation"];
    float z = 0.f;
    if (r.is_number()) {
      if (ReadSane(r, z, s, "rotation")) t->SetLocalEulerAngles({0, 0, z});
    } else if (ReadVec3(r, v, 0.f, s, "rotation"))
      t->SetLocalEulerAngles(v);
  }
  if (j.contains("scale") && ReadVec3(j["scale"], v, 1.f, s, "scale")) t->SetLocalScale(v);
}

void ApplyComponent(GameObject& obj, const json& entry, bool patchExisting, LoadSession& s) {
  if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
    s.Error(std::string("a component needs a \"type\" string") +
            (entry.is_object() && entry.contains("type")
                 ? std::string(", found ") + JsonKindName(entry["type"])
                 : ""));
    return;
  }
  const std::string typeName = entry["type"].get<std::string>();
  s.component = typeName;
  const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
  Component* target = nullptr;
  if (!type) {
    s.Error("unknown component type " + LogText::Quote(typeName));
  } else if (typeName == "Transform" || typeName == "RectTransform") {
    target = obj.transform();
    if (typeName == "RectTransform" && !dynamic_cast<RectTransform*>(target)) {
      s.Error("RectTransform fields on an object without \"rect\": true");
      target = nullptr;
    }
  } else if (!type->factory) {
    s.Error("type '" + typeName + "' cannot be placed in a file");
  } else {
    if (patchExisting) {
      for (auto& c : obj.components()) {
        if (TypeRegistry::Instance().Of(*c) == type) {
          target = c.get();
          break;
        }
      }
    }
    if (!target) target = obj.AddComponent(type->factory());
  }
  if (target) {
    for (auto& [key, value] : entry.items()) {
      if (key == "type") continue;
      s.field = key;
      const FieldInfo* f = type->FindField(key);
      if (!f)
        s.Error("unknown field " + LogText::Quote(key));
      else
        f->load(*target, value, s);
    }
  }
  s.field.clear();
  s.component.clear();
}

std::unique_ptr<GameObject> BuildObject(const json& j, const std::string& parentPath,
                                        LoadSession& s);

void ApplyBody(GameObject& obj, const json& j, bool patchExisting, LoadSession& s) {
  ApplyObjectKeys(obj, j, s);
  if (j.contains("components")) {
    if (!j["components"].is_array())
      s.Error("'components' must be a list");
    else
      for (auto& c : j["components"]) ApplyComponent(obj, c, patchExisting, s);
  }
  const std::string here = s.objectPath;
  if (j.contains("children")) {
    if (!j["children"].is_array()) {
      s.Error("'children' must be a list");
    } else {
      for (auto& c : j["children"]) {
        if (auto child = BuildObject(c, here, s))
          GameObject::Adopt(std::move(child), obj.transform());
        s.objectPath = here;
      }
    }
  }
  if (j.contains("overrides")) {
    if (!j["overrides"].is_object()) {
      s.Error("'overrides' must map child paths to changes");
      return;
    }
    for (auto& [path, change] : j["overrides"].items()) {
      s.objectPath = here + "/" + path;
      Transform* t = obj.transform()->Find(path);
      if (!t) {
        s.Error("override of an object that the template does not have");
      } else if (!change.is_object()) {
        s.Error("an override must be an object");
      } else {
        ApplyBody(*t->gameObject(), change, true, s);
      }
      s.objectPath = here;
    }
  }
}

std::unique_ptr<GameObject> BuildObject(const json& j, const std::string& parentPath,
                                        LoadSession& s) {
  if (!j.is_object()) {
    s.objectPath = parentPath;
    s.Error("an object must be a JSON object");
    return nullptr;
  }
  // The path in errors needs the name, so a bad one is reported before anything else.
  const std::string given =
      j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
  std::string name = given;
  std::unique_ptr<GameObject> obj;
  bool nested = j.contains("template");
  if (nested) {
    if (!j["template"].is_string()) {
      s.objectPath = parentPath;
      s.Error("'template' must be a resource path");
      return nullptr;
    }
    const std::string path = j["template"].get<std::string>();
    if (name.empty()) name = path.substr(path.rfind('/') + 1);
    s.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
    auto& stack = LoadingStack();
    if (std::find(stack.begin(), stack.end(), path) != stack.end()) {
      std::string chain;
      for (auto& p : stack) chain += p + " -> ";
      s.Error("nested template cycle: " + chain + path);
      return nullptr;
    }
    auto proto = Resources::Load<Template>(path);
    if (!proto) {
      s.Error("nested template '" + path + "' could not be loaded");
      return nullptr;
    }
    obj = Instantiator::CloneDetached(proto->prototype());
    obj->set_name(name);
  } else {
    if (name.empty()) name = "GameObject";
    s.objectPath = parentPath.empty() ? name : parentPath + "/" + name;
    bool rect = ReadBool(j, "rect", false, s);
    if (j.contains("components") && j["components"].is_array()) {
      for (auto& c : j["components"]) {
        if (c.is_object() && c.contains("type") && c["type"] == "RectTransform") rect = true;
      }
    }
    obj = GameObject::CreateDetached(name, rect);
  }
  if (j.contains("name") && !j["name"].is_string()) {
    s.Error(std::string("'name' expected a string, found ") + JsonKindName(j["name"]));
  }
  ApplyBody(*obj, j, nested, s);
  return obj;
}

// Every key is type-checked where it is read; this is the net for one that is not, so a
// wrong type is an error naming the place, never an abort.
std::unique_ptr<GameObject> BuildGuarded(const json& j, LoadSession& s) {
  try {
    return BuildObject(j, "", s);
  } catch (const json::exception& e) {
    s.Error(std::string("unexpected JSON type: ") + e.what());
    return nullptr;
  }
}

TemplateLoadResult Finish(std::unique_ptr<GameObject> root, LoadSession& s) {
  TemplateLoadResult result;
  if (root) {
    s.root = root.get();
    s.ResolveAll();
  }
  result.errors = std::move(s.errors);
  if (result.errors.empty() && root) {
    result.root = std::move(root);
  } else {
    if (result.errors.empty()) result.errors.push_back(s.file() + ": nothing was loaded");
    for (auto& e : result.errors) Log::Error("{}", e);
  }
  return result;
}

bool ParseJson(const std::string& text, const std::string& sourceName, json& out, LoadSession& s) {
  // JSON readers keep the last of two equal keys silently; in a data file that is
  // almost always a mistake (two "type" keys in one component), so refuse it.
  std::vector<std::vector<std::string>> keysPerObject;
  std::vector<std::string> duplicates;
  json::parser_callback_t watchKeys = [&](int, json::parse_event_t event, json& parsed) {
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
    s.errors.push_back(sourceName + ": " + error);
    return false;
  }
  out = std::move(*parsed);
  for (auto& key : duplicates)
    s.errors.push_back(sourceName + ": key " + LogText::Quote(key) +
                       " appears twice in one object");
  return duplicates.empty();
}

TemplateLoadResult NotFound(const std::string& resourcePath) {
  TemplateLoadResult r;
  r.errors.push_back(resourcePath + ".json: file not found (or refused)");
  Log::Error("{}", r.errors.back());
  return r;
}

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
  LoadSession s(sourceName);
  json j;
  if (!ParseJson(text, sourceName, j, s)) return Finish(nullptr, s);
  if (!j.is_object()) {
    s.errors.push_back(sourceName + ": a template must be a JSON object");
    return Finish(nullptr, s);
  }
  return Finish(BuildGuarded(j, s), s);
}

TemplateLoadResult TemplateLoader::LoadFile(const std::string& resourcePath) {
  auto text = Resources::ReadText(resourcePath, {".json"});
  if (!text) return NotFound(resourcePath);
  StackEntry entry(resourcePath);
  return LoadText(*text, resourcePath + ".json");
}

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
  LoadSession& s = build.session;
  const std::string& sourceName = s.file();
  if (!ParseJson(text, sourceName, build.document, s)) return false;
  const json& j = build.document;
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
    s.errors.push_back(sourceName + ": a scene must be an object with an \"objects\" list");
    return false;
  }
  for (auto& [key, value] : j.items()) {
    if (key != "name" && key != "objects")
      s.errors.push_back(sourceName + ": unknown key '" + key + "'");
  }
  build.holder = GameObject::CreateDetached(ReadString(j, "name", "Scene", s));
  return true;
}

}  // namespace

bool TemplateLoader::ContinueScene(SceneBuild& build) {
  const json& objects = build.document["objects"];
  if (build.next >= objects.size()) return false;
  if (auto child = BuildGuarded(objects[build.next++], build.session)) {
    GameObject::Adopt(std::move(child), build.holder->transform());
  }
  return build.next < objects.size();
}

TemplateLoadResult TemplateLoader::FinishScene(SceneBuild& build) {
  return Finish(std::move(build.holder), build.session);
}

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
