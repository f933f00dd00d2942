#pragma once
// What a field decoder needs from the loader: error reporting at the current field,
// deferred resolution of object references (resolved after the whole file is built)
// and asset loading. The data loader implements it.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Object;
class GameObject;
class Component;

class FieldLoadContext {
 public:
  virtual ~FieldLoadContext() = default;
  // Reports an error at the field being loaded; `detail` says what is wrong.
  virtual void Error(const std::string& detail) = 0;
  // Narrows the field path for list elements ("items[2]").
  virtual void PushIndex(std::size_t index) = 0;
  virtual void PopIndex() = 0;
  // Asks for `path` ("#Door", "#Door/Frame:SpriteRenderer", "#") to be resolved once
  // every object exists. `assign` receives the object and, when the path named one,
  // the component; it returns an empty string, or what is wrong with the target.
  using Assign = std::function<std::string(GameObject* object, Component* component)>;
  virtual void RequestReference(const std::string& path, const std::string& expectedType,
                                Assign assign) = 0;
  // Loads an asset of the given type by resource path; null (with an error) on failure.
  virtual std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path) = 0;
};

// Source-to-copy map used while cloning, so references inside a copied tree point
// into the copy.
class CloneMap {
 public:
  void Add(const Object* from, Object* to) { map_[from] = to; }
  // The copy of `from`, or `from` itself when it lies outside the copied tree.
  Object* Map(Object* from) const {
    auto it = map_.find(from);
    return it == map_.end() ? from : it->second;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
