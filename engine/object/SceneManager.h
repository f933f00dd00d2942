#pragma once
// Loaded scenes, the scene of objects that survive a scene change, component
// lifecycle bookkeeping, deferred destruction and the per-frame component phases.
// One instance per running engine; Current() is the one in use.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/AsyncSceneLoad.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"

namespace engine {

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();
  static SceneManager& Current();
  static bool HasCurrent();
  // The manager that Current() returns; the previous one is restored by the caller.
  static void SetCurrent(SceneManager* manager);

  Scene* CreateScene(const std::string& name);
  Scene* activeScene() const { return active_; }
  void SetActiveScene(Scene* scene) { active_ = scene; }
  // The scene holding objects marked to survive scene changes.
  Scene* persistentScene() const { return persistent_; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  // Destroys every object of the scene at once (callbacks run) and drops it.
  void UnloadScene(Scene* scene);
  // Moves a root object (or the root of the given object) into the persistent scene.
  void DontDestroyOnLoad(GameObject* object);

  // Scene loading is provided by the data layer: it builds a scene from a file.
  using SceneBuilder = std::function<bool(const std::string& sceneName, Scene& into)>;
  void SetSceneBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
  // Reads a scene file into detached roots without touching the loaded scenes, in
  // slices: each call of the job does one slice (one per frame) and returns true
  // when the reading is over, with `roots` filled, or `failed` set.
  using SceneReadJob =
      std::function<bool(std::vector<std::unique_ptr<GameObject>>& roots, bool& failed)>;
  using SceneReadJobMaker = std::function<SceneReadJob(const std::string& sceneName)>;
  void SetSceneReadJobs(SceneReadJobMaker maker) { jobMaker_ = std::move(maker); }
  // A reader that does all in one slice.
  using SceneReader = std::function<bool(const std::string& sceneName,
                                         std::vector<std::unique_ptr<GameObject>>& roots)>;
  void SetSceneReader(SceneReader reader);
  // Moves detached roots into a scene; they wake up only once all are in place, so
  // Awake may look for any object of the scene.
  void InstallRoots(Scene& scene, std::vector<std::unique_ptr<GameObject>> roots);
  // Unloads the non-persistent scenes and builds the named one now.
  bool LoadSceneNow(const std::string& name);
  // Asks for a load at the end of this frame.
  void LoadScene(const std::string& name) { pendingLoad_ = name; }
  bool hasPendingLoad() const { return !pendingLoad_.empty(); }
  // Starts loading in the background (see AsyncSceneLoad); null without a reader.
  std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
  bool hasAsyncLoads() const { return !asyncLoads_.empty(); }

  // Deferred destruction: takes effect at the end of the frame, or once `delay`
  // seconds of game time have passed.
  void Destroy(Object* target, float delay = 0.f);
  void DestroyImmediate(Object* target);

  // Active objects in loaded scenes.
  GameObject* FindByName(const std::string& name) const;
  // Object by path from a scene root ("Canvas/PlayPanel/Jump"), active or not.
  GameObject* FindByPath(const std::string& path) const;
  // Visits objects depth-first, scene by scene; inactive subtrees are skipped unless asked for.
  void ForEachObject(const std::function<void(GameObject&)>& fn,
                     bool includeInactive = false) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    ForEachObject(
        [&](GameObject& g) {
          if (!found) found = g.GetComponent<T>();
        },
        includeInactive);
    return found;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachObject([&](GameObject& g) { g.GetComponents<T>(out); }, includeInactive);
    return out;
  }

  // Frame phases, called by the engine in frame order.
  void SetTime(double now) { now_ = now; }
  // While frozen (the app is covered) only the persistent scene's components get
  // Start, FixedUpdate, Update and LateUpdate.
  void SetFrozen(bool frozen) { frozen_ = frozen; }
  bool frozen() const { return frozen_; }
  // True while frozen for an object outside the persistent scene.
  bool IsFrozen(const GameObject* object) const;
  void RunFixedUpdate();
  void RunStartAndUpdate();
  void RunLateUpdate();
  void EndOfFrame();

  // Lifecycle bookkeeping used by GameObject.
  void Register(Component* component);
  void Unregister(Component* component);
  std::size_t liveComponentCount() const { return registered_ - freeSlots_; }

 private:
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };
  void RunStartIfNeeded(Component* component);
  // Starts what has not started, then runs `step` on every live component.
  void ForEachLive(const std::function<void(Component&)>& step);
  void Compact();
  void DestroyNow(GameObject* g);
  void DestroyComponentNow(Component* component);
  void AdvanceAsyncLoads();
  void ActivateLoadedScene(AsyncSceneLoad& load);
  void UnloadNonPersistentScenes();

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  SceneBuilder builder_;
  std::string pendingLoad_;
  SceneReadJobMaker jobMaker_;
  struct AsyncLoad {
    std::shared_ptr<AsyncSceneLoad> operation;
    SceneReadJob job;
    std::vector<std::unique_ptr<GameObject>> roots;
  };
  std::vector<AsyncLoad> asyncLoads_;
  // Awoken components in registration order; null where one has been unregistered.
  std::vector<Component*> components_;
  std::size_t registered_ = 0;
  std::size_t freeSlots_ = 0;
  std::vector<PendingDestroy> pendingDestroy_;
  double now_ = 0.0;
  int iterating_ = 0;  // passes over components_ running now; no compaction during one
  bool frozen_ = false;
  SceneManager* previous_ = nullptr;
};

}  // namespace engine
