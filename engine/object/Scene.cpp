/*
 * Holds a scene's roots and finds them by name, first match in order.
 */
#include "engine/object/Scene.h"

#include "engine/object/GameObject.h"

namespace engine {

Scene::Scene(SceneManager* manager, std::string name) : manager_(manager), name_(std::move(name)) {}
// Defined here because freeing the roots needs GameObject's full type.
Scene::~Scene() = default;

GameObject* Scene::FindRoot(const std::string& name) const {
  for (auto& r : roots_) {
    if (r->name() == name && !r->destroying()) return r.get();
  }
  return nullptr;
}

}  // namespace engine
