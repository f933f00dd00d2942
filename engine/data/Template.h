#pragma once
// A loaded template: a prototype object tree outside every scene, built once from
// its file and copied by Instantiate. Loaded through Resources::Load<Template>.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/object/GameObject.h"

namespace engine {

class Template : public Asset {
 public:
  explicit Template(std::unique_ptr<GameObject> prototype) : prototype_(std::move(prototype)) {}
  const GameObject& prototype() const { return *prototype_; }
  // A live copy under `parent` (null: the active scene's roots).
  GameObject* Instantiate(Transform* parent = nullptr) const;

  // Loads the template at `path` and makes a live copy under `parent`. Null when it
  // cannot; the loader has logged why, and a non-empty `failure` adds the caller's
  // consequence as the error "<path>: <failure>".
  static GameObject* LoadAndInstantiate(const std::string& path, std::string_view failure = {},
                                        Transform* parent = nullptr);

 private:
  std::unique_ptr<GameObject> prototype_;
};

}  // namespace engine
