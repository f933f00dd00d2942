/*
 * Builds the object tree and decides when its components wake, turn on and turn off. A new or
 * adopted object is first put in its owner's list and given a scene, then laid out, and last
 * passed to RefreshHierarchyActive, which compares the wanted activity with the cached flag and
 * carries a change down the tree. SyncComponentLife does the same for one component, with `live_`
 * as the record of what was last delivered. Both store the new state before calling out, so
 * callbacks may re-enter them.
 */
#include "engine/object/GameObject.h"

#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Defined here rather than in Component.cpp, next to transform(), which needs the full GameObject
// type.
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// The transform becomes the first entry of components_, so it is owned, searched and woken like
// other components; transform_ is a plain shortcut to it.
GameObject::GameObject(const std::string& name, bool rectTransform) {
  set_name(name);
  std::unique_ptr<Transform> transform =
      rectTransform ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
  transform->gameObject_ = this;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children first, so their handles die before ours.
  children_.clear();
  // Handles to this object's components read null before the first of those components is freed.
  for (auto& c : components_) c->KillAliveToken();
  KillAliveToken();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent, bool rectTransform) {
  std::unique_ptr<GameObject> created(new GameObject(name, rectTransform));
  GameObject* raw = created.get();
  if (parent) {
    GameObject* parentObject = parent->gameObject();
    parentObject->children_.push_back(std::move(created));
    raw->parent_ = parentObject;
    // Under a detached parent this stays null, so the refresh below leaves the new object asleep.
    raw->scene_ = parentObject->scene_;
  } else {
    SceneManager& sceneManager = SceneManager::Current();
    Scene* scene = sceneManager.activeScene();
    if (!scene) scene = sceneManager.CreateScene("Untitled");
    scene->roots_.push_back(std::move(created));
    raw->scene_ = scene;
  }
  // Layout comes before the refresh so that Awake and OnEnable already see the computed position.
  if (rectTransform) static_cast<RectTransform*>(raw->transform_)->ApplyLayout();
  raw->RefreshHierarchyActive();
  return raw;
}

GameObject* GameObject::Adopt(std::unique_ptr<GameObject> detached, Transform* parent) {
  GameObject* raw = detached.get();
  if (parent) {
    GameObject* parentObject = parent->gameObject();
    parentObject->children_.push_back(std::move(detached));
    raw->parent_ = parentObject;
    // A detached tree has no scene at any depth, and each descendant needs one before it can
    // become active.
    raw->SetSceneRecursive(parentObject->scene_);
  } else {
    SceneManager& sceneManager = SceneManager::Current();
    Scene* scene = sceneManager.activeScene();
    if (!scene) scene = sceneManager.CreateScene("Untitled");
    scene->roots_.push_back(std::move(detached));
    raw->parent_ = nullptr;
    raw->SetSceneRecursive(scene);
  }
  if (auto* rt = dynamic_cast<RectTransform*>(raw->transform_)) rt->ApplyLayout();
  raw->RefreshHierarchyActive();
  return raw;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(const std::string& name,
                                                       bool rectTransform) {
  return std::unique_ptr<GameObject>(new GameObject(name, rectTransform));
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshHierarchyActive();
}

// Takes ownership. On an inactive object the component is just stored, and RefreshHierarchyActive
// wakes it when the object first becomes active.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* added = component.get();
  added->gameObject_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) {
    // Set before Awake runs, so a refresh triggered from inside Awake does not wake the component
    // a second time.
    added->awoken_ = true;
    scene_->manager()->Register(added);
    added->Awake();
    // Awake may have switched the component or the object off, so the conditions are worked out
    // afresh before OnEnable.
    SyncComponentLife(added);
  }
  return added;
}

void GameObject::SyncComponentLife(Component* component) {
  bool shouldBeLive = component->awoken_ && !component->destroyed_ && activeInHierarchy_ &&
                      component->IsSwitchedOn();
  if (shouldBeLive == component->live_) return;
  // Stored before the callback: if OnEnable deactivates the object, the nested call finds `live_`
  // true and delivers the matching OnDisable.
  component->live_ = shouldBeLive;
  if (shouldBeLive) {
    component->OnEnable();
  } else {
    component->OnDisable();
  }
}

void GameObject::RefreshHierarchyActive() {
  bool shouldBeActive = activeSelf_ && !destroying_ && scene_ != nullptr &&
                        (parent_ ? parent_->activeInHierarchy_ : true);
  // An unchanged flag ends the walk here. Activating a child under an inactive parent, for
  // example, calls nothing until the parent becomes active.
  if (shouldBeActive == activeInHierarchy_) return;
  activeInHierarchy_ = shouldBeActive;
  if (!shouldBeActive) ++deactivationCount_;
  // By index: callbacks may add components or flip this object again.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i].get();
    if (activeInHierarchy_ && !component->awoken_ && !component->destroyed_) {
      component->awoken_ = true;
      scene_->manager()->Register(component);
      component->Awake();
    }
    // Also reached by components woken earlier, which then get OnEnable without another Awake.
    SyncComponentLife(component);
  }
  // Callbacks may destroy children or move them elsewhere, so the walk uses weak handles taken
  // beforehand and skips a child that is gone or has another parent.
  std::vector<Ref<GameObject>> childHandles;
  childHandles.reserve(children_.size());
  for (auto& ch : children_) childHandles.emplace_back(ch.get());
  for (auto& handle : childHandles) {
    if (GameObject* object = handle.get(); object && object->parent_ == this)
      object->RefreshHierarchyActive();
  }
}

// The sibling order of the rest is kept, and an index past the end gives null. The child's scene_
// is not touched.
std::unique_ptr<GameObject> GameObject::ReleaseChild(std::size_t index) {
  if (index >= children_.size()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(children_[index]);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  owned->parent_ = nullptr;
  return owned;
}

// Needs a parent or a scene, since one of them holds the owning list. The caller receives
// ownership; scene_ keeps its old value until the caller changes it.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == this) {
      std::unique_ptr<GameObject> owned = std::move(*it);
      list.erase(it);
      parent_ = nullptr;
      return owned;
    }
  }
  return nullptr;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name() : name(); }

void GameObject::RegisterType(TypeRegistry& registry) {
  registry.Register<GameObject, Object>("GameObject").Method("SetActive", &GameObject::SetActive);
}

}  // namespace engine
