/*
 * Runs the scenes: it owns them, keeps a flat list of awoken components, and drives their Start
 * and update callbacks through that list. Requests to destroy objects or switch scenes are queued
 * and carried out by EndOfFrame, in the order destruction, direct load, background loads,
 * compaction of the list. Destroyed components leave null slots behind, so passes in progress keep
 * valid indices. The first scene, "DontDestroyOnLoad", outlives scene switches, and a newly built
 * manager becomes the current one until its destructor restores the previous.
 */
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
  // Scenes are unloaded from the back, so the persistent one goes last. `current` still names this
  // manager meanwhile, which lets destruction callbacks reach it.
  asyncLoads_.clear();
  while (!scenes_.empty()) UnloadScene(scenes_.back().get());
  if (current == this) current = previous_;
}

SceneManager& SceneManager::Current() { return *current; }
bool SceneManager::HasCurrent() { return current != nullptr; }
void SceneManager::SetCurrent(SceneManager* manager) { current = manager; }

Scene* SceneManager::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(this, name));
  Scene* created = scenes_.back().get();
  // The first ordinary scene becomes active by itself; later ones do so when a load sets active_.
  if (!active_) active_ = created;
  return created;
}

// Roots go through DestroyNow, last one first, so their components get OnDisable and OnDestroy
// before the scene itself is freed.
void SceneManager::UnloadScene(Scene* scene) {
  if (!scene) return;
  while (!scene->roots_.empty()) DestroyNow(scene->roots_.back().get());
  if (active_ == scene) active_ = nullptr;
  if (persistent_ == scene) persistent_ = nullptr;
  std::erase_if(scenes_, [&](auto& s) { return s.get() == scene; });
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object || !persistent_) return;
  // The whole tree moves, even when a child was passed, because a scene owns roots.
  GameObject* root = object->transform()->root()->gameObject();
  if (root->scene_ == persistent_ || root->isDetached()) return;
  std::unique_ptr<GameObject> owned = root->DetachFromParent();
  persistent_->roots_.push_back(std::move(owned));
  // No refresh follows: the objects keep their active state, and the move delivers no lifecycle
  // callbacks.
  root->SetSceneRecursive(persistent_);
}

void SceneManager::InstallRoots(Scene& scene, std::vector<std::unique_ptr<GameObject>> roots) {
  std::vector<GameObject*> installed;
  for (auto& root : roots) {
    GameObject* raw = root.get();
    raw->parent_ = nullptr;
    raw->SetSceneRecursive(&scene);
    scene.roots_.push_back(std::move(root));
    installed.push_back(raw);
  }
  // Layout for the whole set comes before the first wake-up, so an Awake that looks at another
  // root finds it in the scene and placed.
  for (GameObject* object : installed) {
    if (auto* rt = dynamic_cast<RectTransform*>(object->transform())) rt->ApplyLayout();
  }
  for (GameObject* object : installed) object->RefreshHierarchyActive();
}

void SceneManager::UnloadNonPersistentScenes() {
  // Collected first, since UnloadScene erases from scenes_ and would upset a loop over it.
  std::vector<Scene*> toUnload;
  for (auto& scene : scenes_) {
    if (scene.get() != persistent_) toUnload.push_back(scene.get());
  }
  for (Scene* scene : toUnload) UnloadScene(scene);
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  UnloadNonPersistentScenes();
  Scene* scene = CreateScene(name);
  // Active before the builder runs, so parentless objects made with GameObject::Create land in
  // this scene.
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
  // Wraps a reader that does its work in one call as a job that finishes in its first slice; an
  // empty reader turns background loading off.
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
  // The job is left empty here and made by AdvanceAsyncLoads when it first reaches this entry.
  asyncLoads_.push_back({operation, {}, {}});
  return operation;
}

void SceneManager::ActivateLoadedScene(AsyncSceneLoad& load) {
  // The roots are taken out first: unloading the old scenes may destroy the caller.
  auto it = std::find_if(asyncLoads_.begin(), asyncLoads_.end(),
                         [&](const AsyncLoad& a) { return a.operation.get() == &load; });
  std::vector<std::unique_ptr<GameObject>> roots = std::move(it->roots);
  // The erase below drops the list's share of the operation. This copy keeps `load` valid for the
  // scene name and the done flag.
  std::shared_ptr<AsyncSceneLoad> keptAlive = it->operation;
  asyncLoads_.erase(it);
  UnloadNonPersistentScenes();
  Scene* scene = CreateScene(load.sceneName());
  active_ = scene;
  InstallRoots(*scene, std::move(roots));
  // Set last, so whoever sees it true finds the new scene installed and awake.
  load.done_ = true;
}

// One slice of reading per load and frame, from the frame after the request; a
// read scene switches in at the end of the frame in which it may. Only the first
// switch of a frame happens.
void SceneManager::AdvanceAsyncLoads() {
  for (std::size_t i = 0; i < asyncLoads_.size(); ++i) {
    AsyncLoad& pending = asyncLoads_[i];
    if (pending.operation->read_) continue;
    if (!pending.job) pending.job = jobMaker_(pending.operation->sceneName());
    bool failed = false;
    ++pending.operation->slices_;
    // False means more slices are needed; the job and the roots gathered so far stay in the entry
    // for the next call.
    if (!pending.job(pending.roots, failed)) continue;
    pending.operation->read_ = true;
    pending.job = nullptr;
    if (failed) {
      Log::Error("SceneManager: the scene '{}' could not be read", pending.operation->sceneName());
      pending.operation->failed_ = true;
      pending.operation->done_ = true;
    }
  }
  // Failed loads leave the list here, with the present scenes untouched. The caller learns of the
  // failure through its shared operation.
  std::erase_if(asyncLoads_, [](const AsyncLoad& a) { return a.operation->failed_; });
  for (auto& a : asyncLoads_) {
    // Until the caller allows it, a read scene waits in the list with its roots detached and
    // asleep.
    if (a.operation->allowSceneActivation) {
      ActivateLoadedScene(*a.operation);
      // The activation erased an entry from the list being looped over, so the loop cannot go on.
      return;
    }
  }
}

void SceneManager::Destroy(Object* target, float delay) {
  if (!target) return;
  target->MarkDestroyRequested();
  // A negative delay counts as zero. The handle is weak, so the target may die by other means
  // before its time comes.
  pendingDestroy_.push_back({Ref<Object>(target), now_ + std::max(0.f, delay)});
}

void SceneManager::DestroyImmediate(Object* target) {
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    DestroyNow(object);
  } else if (auto* component = dynamic_cast<Component*>(target)) {
    DestroyComponentNow(component);
  }
}

void SceneManager::DestroyComponentNow(Component* component) {
  // A transform cannot be removed by itself, as its GameObject keeps a plain pointer to it; it
  // goes when the object does.
  if (component->destroyed_ || dynamic_cast<Transform*>(component)) return;
  GameObject* owner = component->gameObject_;
  if (component->live_) {
    component->live_ = false;
    component->OnDisable();
  }
  // Set before OnDestroy, so GetComponent no longer finds it and a nested request returns at the
  // top.
  component->destroyed_ = true;
  // A component that was never awoken gets no OnDestroy.
  if (component->awoken_) component->OnDestroy();
  Unregister(component);
  component->KillAliveToken();
  // This erase frees the component, so it comes after its handles and list slot are cleared.
  std::erase_if(owner->components_, [&](auto& p) { return p.get() == component; });
}

// Works in separate passes over the subtree: mark, disable, OnDestroy, kill handles, free.
// Callbacks of one object can therefore still reach the others.
void SceneManager::DestroyNow(GameObject* root) {
  if (!root || root->destroying_) return;
  // Post-order: children before their parents.
  std::vector<GameObject*> order;
  std::function<void(GameObject*)> collect = [&](GameObject* object) {
    for (auto& ch : object->children_) {
      if (!ch->destroying_) collect(ch.get());
    }
    order.push_back(object);
  };
  collect(root);
  // Marked before the first callback, so searches skip the whole subtree and a nested DestroyNow
  // on one of its objects returns at once.
  for (GameObject* object : order) object->destroying_ = true;
  // OnDisable reaches the entire subtree before the first OnDestroy. With the active flag cleared,
  // SyncComponentLife delivers it to live components and nothing to the rest.
  for (GameObject* object : order) {
    if (object->activeInHierarchy_) ++object->deactivationCount_;
    object->activeInHierarchy_ = false;
    for (std::size_t i = 0; i < object->components_.size(); ++i)
      object->SyncComponentLife(object->components_[i].get());
  }
  for (GameObject* object : order) {
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component* component = object->components_[i].get();
      if (component->destroyed_) continue;
      component->destroyed_ = true;
      if (component->awoken_) component->OnDestroy();
      Unregister(component);
    }
  }
  // Handles end after the last OnDestroy, so those callbacks can still follow a Ref into the
  // subtree.
  for (GameObject* object : order) {
    for (auto& component : object->components_) component->KillAliveToken();
    object->KillAliveToken();
  }
  // A detached root sits in no list; whoever holds it frees it.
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

// "Canvas/PlayPanel/Jump" looks for a root "Canvas", then "PlayPanel/Jump" below it. If a scene
// has the root but not the rest, the next scene is tried.
GameObject* SceneManager::FindByPath(const std::string& path) const {
  std::size_t slash = path.find('/');
  std::string rootName = path.substr(0, slash);
  for (auto& scene : scenes_) {
    GameObject* root = scene->FindRoot(rootName);
    if (!root) continue;
    if (slash == std::string::npos) return root;
    if (Transform* found = root->transform()->Find(path.substr(slash + 1)))
      return found->gameObject();
  }
  return nullptr;
}

void SceneManager::ForEachObject(const std::function<void(GameObject&)>& fn,
                                 bool includeInactive) const {
  std::function<void(GameObject&)> visit = [&](GameObject& object) {
    // Returning here also leaves out the children of a skipped object.
    if (object.destroying_) return;
    if (!includeInactive && !object.activeInHierarchy_) return;
    fn(object);
    for (std::size_t i = 0; i < object.children_.size(); ++i) visit(*object.children_[i]);
  };
  for (std::size_t sceneIndex = 0; sceneIndex < scenes_.size(); ++sceneIndex) {
    Scene& scene = *scenes_[sceneIndex];
    for (std::size_t i = 0; i < scene.roots_.size(); ++i) visit(*scene.roots_[i]);
  }
}

void SceneManager::Register(Component* component) {
  // The component remembers its slot, so Unregister clears it without a search.
  component->registryIndex_ = components_.size();
  components_.push_back(component);
  ++registered_;
}

void SceneManager::Unregister(Component* component) {
  // An unregistered component holds the largest index, so this test also makes a repeated call
  // harmless.
  if (component->registryIndex_ >= components_.size()) return;
  components_[component->registryIndex_] = nullptr;
  component->registryIndex_ = static_cast<std::size_t>(-1);
  ++freeSlots_;
}

void SceneManager::Compact() {
  // Waits for at least 64 empty slots making up a quarter of the list: 70 empty of 300 stay, since
  // 280 is below 300, but 70 of 280 are removed. During a pass nothing moves, because its loop
  // holds indices.
  if (iterating_ > 0 || freeSlots_ < 64 || freeSlots_ * 4 < components_.size()) return;
  std::erase(components_, nullptr);
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
  registered_ = components_.size();
  freeSlots_ = 0;
}

void SceneManager::RunStartIfNeeded(Component* component) {
  if (!component->started_) {
    // Set first, so a nested pass does not call Start again.
    component->started_ = true;
    component->Start();
  }
}

bool SceneManager::IsFrozen(const GameObject* object) const {
  // Freezing spares objects in the persistent scene.
  return frozen_ && object && object->scene() != persistent_;
}

// Two sweeps: Start for the components that still need it, then the step. A component's first step
// thus comes after the Starts of the others in the same sweep.
void SceneManager::ForEachLive(const std::function<void(Component&)>& step) {
  ++iterating_;
  // Components added during this pass wait for the next one.
  const std::size_t countAtStart = components_.size();
  for (std::size_t i = 0; i < countAtStart; ++i) {
    Component* component = components_[i];
    if (component && component->live_ && !IsFrozen(component->gameObject()))
      RunStartIfNeeded(component);
  }
  // Slots are read again because a Start may have destroyed or disabled components. One enabled
  // too late for the first sweep has not started and waits for the next pass.
  for (std::size_t i = 0; i < countAtStart; ++i) {
    Component* component = components_[i];
    if (component && component->live_ && component->started_ && !IsFrozen(component->gameObject()))
      step(*component);
  }
  --iterating_;
}

void SceneManager::RunFixedUpdate() {
  ForEachLive([](Component& c) { c.FixedUpdate(); });
}

void SceneManager::RunStartAndUpdate() {
  ForEachLive([](Component& c) { c.Update(); });
}

// Does not call Start, so a component enabled during Update gets its first LateUpdate after a
// later pass has started it.
void SceneManager::RunLateUpdate() {
  ++iterating_;
  std::size_t countAtStart = components_.size();
  for (std::size_t i = 0; i < countAtStart; ++i) {
    Component* component = components_[i];
    if (component && component->live_ && component->started_ && !IsFrozen(component->gameObject()))
      component->LateUpdate();
  }
  --iterating_;
}

void SceneManager::EndOfFrame() {
  // Destroy what is due; destruction callbacks may ask for more.
  for (int round = 0; round < 8 && !pendingDestroy_.empty(); ++round) {
    // The queue is split and replaced before callbacks run, so requests made by them go into a
    // fresh list for the next round. After eight rounds what remains waits for the next frame.
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& pending : pendingDestroy_)
      (pending.due <= now_ + 1e-9 ? due : later).push_back(pending);
    pendingDestroy_ = std::move(later);
    if (due.empty()) break;
    for (auto& pending : due) {
      // The target may have died earlier in this batch, along with its parent for example; the
      // handle then reads null.
      if (Object* target = pending.target.get()) DestroyImmediate(target);
    }
  }
  if (!pendingLoad_.empty()) {
    // Taken out before loading, so a load requested by the new scene's callbacks stays queued for
    // the next frame.
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    LoadSceneNow(name);
  }
  if (!asyncLoads_.empty()) AdvanceAsyncLoads();
  // Comes last, when this frame's destructions have left their empty slots.
  Compact();
}

}  // namespace engine
