#pragma once
// What the registry knows of one class: its data name, its base, a factory for
// components, its data fields and its callable operations.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/reflect/FieldLoadContext.h"
#include "engine/reflect/MethodInfo.h"

namespace engine {

class Object;
class Component;
class HookBase;

struct FieldInfo {
  std::string name;
  std::string typeName;  // for messages and documentation ("float", "Ref<Transform>", ...)
  std::function<void(Object& target, const nlohmann::json& value, FieldLoadContext& ctx)> load;
  std::function<void(const Object& from, Object& to, const CloneMap& map)> copy;
  std::function<nlohmann::json(const Object& from)> save;
  // For reference fields and lists of references: the object at `index` (0 for a
  // single reference), null when unset or out of range. Empty for other fields.
  std::function<Object*(const Object& from, std::size_t index)> refAt;
  // For hook fields: the hook itself (its wired calls). Empty for other fields.
  std::function<const HookBase*(const Object& from)> hookOf;
};

struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::type_index type = typeid(void);
  // Null for classes that data cannot create (GameObject, Transform, abstract bases).
  std::function<std::unique_ptr<Component>()> factory;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  // Searches this class, then its bases.
  const FieldInfo* FindField(const std::string& field) const;
  const MethodInfo* FindMethod(const std::string& method) const;
  bool IsA(const TypeInfo* other) const;
  // Every field of this class and its bases, bases first.
  std::vector<const FieldInfo*> AllFields() const;
};

}  // namespace engine
