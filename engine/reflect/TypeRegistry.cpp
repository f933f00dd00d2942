/*
 * Holds the process-wide table of registered classes and enums, with helpers that turn types and
 * JSON values into text or colours. Entries for classes are made through Ensure, which files each
 * one under both its C++ type and its data name; the lookups only read these maps. Create goes
 * from a data name to the entry and on to its factory. Registration must come before lookups,
 * since an absent entry yields null and is not made on demand.
 */
#include "engine/reflect/TypeRegistry.h"

#include <cstdio>

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

// The C++ type decides whether an entry exists, so a repeat call under another name returns the
// first entry with its name unchanged. The raw pointer is taken before the move and stays valid
// after it, because the TypeInfo itself lives on the heap.
TypeInfo* TypeRegistry::Ensure(std::type_index type, const std::string& name, bool& created) {
  auto it = byType_.find(type);
  if (it != byType_.end()) {
    created = false;
    return it->second;
  }
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = type;
  TypeInfo* raw = info.get();
  byName_[name] = std::move(info);
  byType_[type] = raw;
  created = true;
  return raw;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Of(const Object& object) const { return Find(typeid(object)); }

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> out;
  for (auto& [n, t] : byName_) out.push_back(t.get());
  return out;
}

std::unique_ptr<Component> TypeRegistry::Create(const std::string& name) const {
  const TypeInfo* t = Find(name);
  return t && t->factory ? t->factory() : nullptr;
}

const EnumInfo* FindEnumInfo(std::type_index type) {
  return TypeRegistry::Instance().FindEnum(type);
}

// An unregistered type gives the compiler's own type_info name, which is not a data name.
std::string TypeNameOf(std::type_index type) {
  const TypeInfo* t = TypeRegistry::Instance().Find(type);
  return t ? t->name : type.name();
}

const char* JsonKindName(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "a bool";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "an integer";
    case nlohmann::json::value_t::number_float:
      return "a number";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::object:
      return "an object";
    default:
      return "an unknown value";
  }
}

bool ParseColor(const nlohmann::json& j, Color& out, std::string& error) {
  if (j.is_string()) {
    const std::string hex = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // sscanf ignores trailing text and %2x accepts a single digit, so the length is checked as
    // well. "#FF8000" gives 255, 128, 0 and keeps alpha at 255; out is written only on success.
    bool ok = (hex.size() == 7 && std::sscanf(hex.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
              (hex.size() == 9 && std::sscanf(hex.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
    if (!ok) {
      error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found '" + hex + "'";
      return false;
    }
    out = Color::FromBytes(r, g, b, a);
    return true;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // A list of three leaves the fourth entry, alpha, at 1.
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) {
        error = "expected colour channels as numbers";
        return false;
      }
      v[i] = j[i].get<float>();
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  error = std::string("expected a colour [r, g, b(, a)] or \"#RRGGBB\", found ") + JsonKindName(j);
  return false;
}

}  // namespace engine
