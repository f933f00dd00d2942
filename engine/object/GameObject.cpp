#include "engine/object/GameObject.h"

#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

GameObject::GameObject(const std::string& name, bool rectTransform) {
  set_name(name);
  std::unique_ptr<Transform> t =
      rectTransform ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
  t->gameObject_ = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children first, so their handles die before ours.
  children_.clear();
  for (auto& c : components_) c->KillAliveToken();
  KillAliveToken();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent, bool rectTransform) {
  std::unique_ptr<GameObject> obj(new GameObject(name, rectTransform));
  GameObject* raw = obj.get();
  if (parent) {
    GameObject* p = parent->gameObject();
    p->children_.push_back(std::move(obj));
    raw->parent_ = p;
    raw->scene_ = p->scene_;
  } else {
    SceneManager& sm = SceneManager::Current();
    Scene* s = sm.activeScene();
    if (!s) s = sm.CreateScene("Untitled");
    s->roots_.push_back(std::move(obj));
    raw->scene_ = s;
  }
  if (rectTransform) static_cast<RectTransform*>(raw->transform_)->ApplyLayout();
  raw->RefreshHierarchyActive();
  return raw;
}

GameObject* GameObject::Adopt(std::unique_ptr<GameObject> detached, Transform* parent) {
  GameObject* raw = detached.get();
  if (parent) {
    GameObject* p = parent->gameObject();
    p->children_.push_back(std::move(detached));
    raw->parent_ = p;
    raw->SetSceneRecursive(p->scene_);
  } else {
    SceneManager& sm = SceneManager::Current();
    Scene* s = sm.activeScene();
    if (!s) s = sm.CreateScene("Untitled");
    s->roots_.push_back(std::move(detached));
    raw->parent_ = nullptr;
    raw->SetSceneRecursive(s);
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

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) {
    c->awoken_ = true;
    scene_->manager()->Register(c);
    c->Awake();
    SyncComponentLife(c);
  }
  return c;
}

void GameObject::SyncComponentLife(Component* c) {
  bool want = c->awoken_ && !c->destroyed_ && activeInHierarchy_ && c->IsSwitchedOn();
  if (want == c->live_) return;
  c->live_ = want;
  if (want) {
    c->OnEnable();
  } else {
    c->OnDisable();
  }
}

void GameObject::RefreshHierarchyActive() {
  bool want = activeSelf_ && !destroying_ && scene_ != nullptr &&
              (parent_ ? parent_->activeInHierarchy_ : true);
  if (want == activeInHierarchy_) return;
  activeInHierarchy_ = want;
  if (!want) ++deactivationCount_;
  // By index: callbacks may add components or flip this object again.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (activeInHierarchy_ && !c->awoken_ && !c->destroyed_) {
      c->awoken_ = true;
      scene_->manager()->Register(c);
      c->Awake();
    }
    SyncComponentLife(c);
  }
  std::vector<Ref<GameObject>> kids;
  kids.reserve(children_.size());
  for (auto& ch : children_) kids.emplace_back(ch.get());
  for (auto& k : kids) {
    if (GameObject* g = k.get(); g && g->parent_ == this) g->RefreshHierarchyActive();
  }
}

std::unique_ptr<GameObject> GameObject::ReleaseChild(std::size_t index) {
  if (index >= children_.size()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(children_[index]);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  owned->parent_ = nullptr;
  return owned;
}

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
