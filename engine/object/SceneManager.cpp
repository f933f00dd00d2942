#include "engine/object/SceneManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"

namespace engine {
namespace {
SceneManager* current = nullptr;
}

SceneManager::SceneManager() : previous_(current) {
  current = this;
  scenes_.push_back(std::make_unique<Scene>(this, "DontDestroyOnLoad"));
  persistent_ = scenes_.back().get();
}

SceneManager::~SceneManager() {
  asyncLoads_.clear();
  while (!scenes_.empty()) UnloadScene(scenes_.back().get());
  if (current == this) current = previous_;
}

SceneManager& SceneManager::Current() { return *current; }
bool SceneManager::HasCurrent() { return current != nullptr; }
void SceneManager::SetCurrent(SceneManager* manager) { current = manager; }

Scene* SceneManager::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(this, name));
  Scene* s = scenes_.back().get();
  if (!active_) active_ = s;
  return s;
}

void SceneManager::UnloadScene(Scene* scene) {
  if (!scene) return;
  while (!scene->roots_.empty()) DestroyNow(scene->roots_.back().get());
  if (active_ == scene) active_ = nullptr;
  if (persistent_ == scene) persistent_ = nullptr;
  std::erase_if(scenes_, [&](auto& s) { return s.get() == scene; });
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object || !persistent_) return;
  GameObject* root = object->transform()->root()->gameObject();
  if (root->scene_ == persistent_ || root->isDetached()) return;
  std::unique_ptr<GameObject> owned = root->DetachFromParent();
  persistent_->roots_.push_back(std::move(owned));
  root->SetSceneRecursive(persistent_);
}

void SceneManager::InstallRoots(Scene& scene, std::vector<std::unique_ptr<GameObject>> roots) {
  std::vector<GameObject*> installed;
  for (auto& r : roots) {
    GameObject* raw = r.get();
    raw->parent_ = nullptr;
    raw->SetSceneRecursive(&scene);
    scene.roots_.push_back(std::move(r));
    installed.push_back(raw);
  }
  for (GameObject* g : installed) {
    if (auto* rt = dynamic_cast<RectTransform*>(g->transform())) rt->ApplyLayout();
  }
  for (GameObject* g : installed) g->RefreshHierarchyActive();
}

void SceneManager::UnloadNonPersistentScenes() {
  std::vector<Scene*> old;
  for (auto& s : scenes_) {
    if (s.get() != persistent_) old.push_back(s.get());
  }
  for (Scene* s : old) UnloadScene(s);
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  UnloadNonPersistentScenes();
  Scene* scene = CreateScene(name);
  active_ = scene;
  if (!builder_) {
    Log::Error("SceneManager: no scene builder to load '{}'", name);
    return false;
  }
  return builder_(name, *scene);
}

void SceneManager::SetSceneReader(SceneReader reader) {
  if (!reader) {
    jobMaker_ = nullptr;
    return;
  }
  jobMaker_ = [reader = std::move(reader)](const std::string& name) -> SceneReadJob {
    return [reader, name](std::vector<std::unique_ptr<GameObject>>& roots, bool& failed) {
      failed = !reader(name, roots);
      return true;
    };
  };
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!jobMaker_) {
    Log::Error("SceneManager: no scene reader to load '{}' in the background", name);
    return nullptr;
  }
  auto operation = std::make_shared<AsyncSceneLoad>(name);
  asyncLoads_.push_back({operation, {}, {}});
  return operation;
}

void SceneManager::ActivateLoadedScene(AsyncSceneLoad& load) {
  // The roots are taken out first: unloading the old scenes may destroy the caller.
  auto it = std::find_if(asyncLoads_.begin(), asyncLoads_.end(),
                         [&](const AsyncLoad& a) { return a.operation.get() == &load; });
  std::vector<std::unique_ptr<GameObject>> roots = std::move(it->roots);
  std::shared_ptr<AsyncSceneLoad> keep = it->operation;
  asyncLoads_.erase(it);
  UnloadNonPersistentScenes();
  Scene* scene = CreateScene(load.sceneName());
  active_ = scene;
  InstallRoots(*scene, std::move(roots));
  load.done_ = true;
}

// One slice of reading per load and frame, from the frame after the request; a
// read scene switches in at the end of the frame in which it may. Only the first
// switch of a frame happens.
void SceneManager::AdvanceAsyncLoads() {
  for (std::size_t i = 0; i < asyncLoads_.size(); ++i) {
    AsyncLoad& a = asyncLoads_[i];
    if (a.operation->read_) continue;
    if (!a.job) a.job = jobMaker_(a.operation->sceneName());
    bool failed = false;
    ++a.operation->slices_;
    if (!a.job(a.roots, failed)) continue;
    a.operation->read_ = true;
    a.job = nullptr;
    if (failed) {
      Log::Error("SceneManager: the scene '{}' could not be read", a.operation->sceneName());
      a.operation->failed_ = true;
      a.operation->done_ = true;
    }
  }
  std::erase_if(asyncLoads_, [](const AsyncLoad& a) { return a.operation->failed_; });
  for (auto& a : asyncLoads_) {
    if (a.operation->allowSceneActivation) {
      ActivateLoadedScene(*a.operation);
      return;
    }
  }
}

void SceneManager::Destroy(Object* target, float delay) {
  if (!target) return;
  target->MarkDestroyRequested();
  pendingDestroy_.push_back({Ref<Object>(target), now_ + std::max(0.f, delay)});
}

void SceneManager::DestroyImmediate(Object* target) {
  if (auto* g = dynamic_cast<GameObject*>(target)) {
    DestroyNow(g);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    DestroyComponentNow(c);
  }
}

void SceneManager::DestroyComponentNow(Component* c) {
  if (c->destroyed_ || dynamic_cast<Transform*>(c)) return;
  GameObject* g = c->gameObject_;
  if (c->live_) {
    c->live_ = false;
    c->OnDisable();
  }
  c->destroyed_ = true;
  if (c->awoken_) c->OnDestroy();
  Unregister(c);
  c->KillAliveToken();
  std::erase_if(g->components_, [&](auto& p) { return p.get() == c; });
}

void SceneManager::DestroyNow(GameObject* root) {
  if (!root || root->destroying_) return;
  // Post-order: children before their parents.
  std::vector<GameObject*> order;
  std::function<void(GameObject*)> collect = [&](GameObject* g) {
    for (auto& ch : g->children_) {
      if (!ch->destroying_) collect(ch.get());
    }
    order.push_back(g);
  };
  collect(root);
  for (GameObject* g : order) g->destroying_ = true;
  for (GameObject* g : order) {
    if (g->activeInHierarchy_) ++g->deactivationCount_;
    g->activeInHierarchy_ = false;
    for (std::size_t i = 0; i < g->components_.size(); ++i)
      g->SyncComponentLife(g->components_[i].get());
  }
  for (GameObject* g : order) {
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
      Unregister(c);
    }
  }
  for (GameObject* g : order) {
    for (auto& c : g->components_) c->KillAliveToken();
    g->KillAliveToken();
  }
  if (root->parent_ || root->scene_) {
    std::unique_ptr<GameObject> owned = root->DetachFromParent();
    owned.reset();
  }
}

GameObject* SceneManager::FindByName(const std::string& name) const {
  if (name.find('/') != std::string::npos) {
    GameObject* g = FindByPath(name);
    return g && g->activeInHierarchy() ? g : nullptr;
  }
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& g) {
    if (!found && g.name() == name) found = &g;
  });
  return found;
}

GameObject* SceneManager::FindByPath(const std::string& path) const {
  std::size_t slash = path.find('/');
  std::string rootName = path.substr(0, slash);
  for (auto& s : scenes_) {
    GameObject* r = s->FindRoot(rootName);
    if (!r) continue;
    if (slash == std::string::npos) return r;
    if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

void SceneManager::ForEachObject(const std::function<void(GameObject&)>& fn,
                                 bool includeInactive) const {
  std::function<void(GameObject&)> visit = [&](GameObject& g) {
    if (g.destroying_) return;
    if (!includeInactive && !g.activeInHierarchy_) return;
    fn(g);
    for (std::size_t i = 0; i < g.children_.size(); ++i) visit(*g.children_[i]);
  };
  for (std::size_t si = 0; si < scenes_.size(); ++si) {
    Scene& s = *scenes_[si];
    for (std::size_t i = 0; i < s.roots_.size(); ++i) visit(*s.roots_[i]);
  }
}

void SceneManager::Register(Component* c) {
  c->registryIndex_ = components_.size();
  components_.push_back(c);
  ++registered_;
}

void SceneManager::Unregister(Component* c) {
  if (c->registryIndex_ >= components_.size()) return;
  components_[c->registryIndex_] = nullptr;
  c->registryIndex_ = static_cast<std::size_t>(-1);
  ++freeSlots_;
}

void SceneManager::Compact() {
  if (iterating_ > 0 || freeSlots_ < 64 || freeSlots_ * 4 < components_.size()) return;
  std::erase(components_, nullptr);
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
  registered_ = components_.size();
  freeSlots_ = 0;
}

void SceneManager::RunStartIfNeeded(Component* c) {
  if (!c->started_) {
    c->started_ = true;
    c->Start();
  }
}

bool SceneManager::IsFrozen(const GameObject* object) const {
  return frozen_ && object && object->scene() != persistent_;
}

void SceneManager::ForEachLive(const std::function<void(Component&)>& step) {
  ++iterating_;
  // Components added during this pass wait for the next one.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->live_ && !IsFrozen(c->gameObject())) RunStartIfNeeded(c);
  }
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_ && !IsFrozen(c->gameObject())) step(*c);
  }
  --iterating_;
}

void SceneManager::RunFixedUpdate() {
  ForEachLive([](Component& c) { c.FixedUpdate(); });
}

void SceneManager::RunStartAndUpdate() {
  ForEachLive([](Component& c) { c.Update(); });
}

void SceneManager::RunLateUpdate() {
  ++iterating_;
  std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_ && !IsFrozen(c->gameObject())) c->LateUpdate();
  }
  --iterating_;
}

void SceneManager::EndOfFrame() {
  // Destroy what is due; destruction callbacks may ask for more.
  for (int round = 0; round < 8 && !pendingDestroy_.empty(); ++round) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : pendingDestroy_) (p.due <= now_ + 1e-9 ? due : later).push_back(p);
    pendingDestroy_ = std::move(later);
    if (due.empty()) break;
    for (auto& p : due) {
      if (Object* o = p.target.get()) DestroyImmediate(o);
    }
  }
  if (!pendingLoad_.empty()) {
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    LoadSceneNow(name);
  }
  if (!asyncLoads_.empty()) AdvanceAsyncLoads();
  Compact();
}

}  // namespace engine
