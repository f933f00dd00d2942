#pragma once
// A named node of a scene: own active flag, cached hierarchy flag, layer, one
// Transform (or RectTransform) and components. Owns its children and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace engine {

class TypeRegistry;

class Scene;
class Transform;

class GameObject : public Object {
 public:
  static void RegisterType(TypeRegistry& registry);

  // Objects are made through Create (into the active scene or under a parent)
  // or CreateDetached (a template prototype outside every scene, never awoken).
  static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr,
                            bool rectTransform = false);
  static std::unique_ptr<GameObject> CreateDetached(const std::string& name = "GameObject",
                                                    bool rectTransform = false);
  // Puts a detached tree under `parent` (null: the active scene's roots); if that is
  // live, the tree wakes up (Awake, OnEnable) in hierarchy order.
  static GameObject* Adopt(std::unique_ptr<GameObject> detached, Transform* parent);
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  bool isDetached() const { return scene_ == nullptr; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Bumped every time the object leaves the active hierarchy; coroutines use it to stop.
  std::uint64_t deactivationCount() const { return deactivationCount_; }

  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }

  Component* AddComponent(std::unique_ptr<Component> component);
  template <typename T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
  }
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  void GetComponents(std::vector<T*>& out) const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Children, in sibling order.
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t i) const { return children_[i].get(); }
  GameObject* parent() const { return parent_; }
  // Takes a child out of a detached tree (used when a loaded scene's roots move into it).
  std::unique_ptr<GameObject> ReleaseChild(std::size_t index);

  // Path from the scene root ("Canvas/PlayPanel/Jump").
  std::string Path() const;

  // Engine-internal: lifecycle bookkeeping.
  void SyncComponentLife(Component* component);
  bool destroying() const { return destroying_; }

 private:
  friend class Transform;
  friend class SceneManager;
  friend class Scene;
  GameObject(const std::string& name, bool rectTransform);

  void RefreshHierarchyActive();
  void AttachTo(GameObject* newParent, Scene* newScene, int siblingIndex);
  std::unique_ptr<GameObject> DetachFromParent();
  void SetSceneRecursive(Scene* scene);

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  std::uint64_t deactivationCount_ = 0;
};

template <typename T>
T* GameObject::GetComponent() const {
  for (auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && !isDetached()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (auto& ch : children_) {
    if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && !isDetached()) return;
  GetComponents<T>(out);
  for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_) {
    if (T* t = g->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent() const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
