#pragma once
// A loaded scene: owns its root objects, in order.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class SceneManager;

class Scene {
 public:
  Scene(SceneManager* manager, std::string name);
  ~Scene();

  const std::string& name() const { return name_; }
  SceneManager* manager() const { return manager_; }
  std::size_t rootCount() const { return roots_.size(); }
  GameObject* root(std::size_t i) const { return roots_[i].get(); }
  // Root by name among objects not being destroyed; null if absent.
  GameObject* FindRoot(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  SceneManager* manager_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
