#pragma once
// One running engine: the scene manager, the clock and the subsystems, stepped
// frame by frame in the documented order. Current() is the engine in use (tests
// make their own; the previous one is restored when it ends).
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/kernel/Clock.h"
#include "engine/kernel/Subsystem.h"
#include "engine/object/SceneManager.h"

namespace engine {

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  SceneManager& scenes() { return scenes_; }
  Clock& clock() { return clock_; }

  // Adds a subsystem; it runs after those added before it in each phase.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    byType_[typeid(T)] = owned.get();
    subsystems_.push_back(std::move(owned));
    return ref;
  }
  template <typename T>
  T* Find() const {
    auto it = byType_.find(typeid(T));
    return it == byType_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <typename T>
  T& Get() const {
    return *Find<T>();
  }

  // Runs one frame of `realDelta` seconds.
  void Step(float realDelta);
  // Stops the run loop at the end of the current frame.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  Engine* previous_;
  SceneManager scenes_;
  Clock clock_;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::unordered_map<std::type_index, Subsystem*> byType_;
  bool quitRequested_ = false;
};

}  // namespace engine
