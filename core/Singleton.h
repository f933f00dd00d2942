#pragma once
// Per-class single instance of a manager component. A manager derives from its own
// Singleton and is reached through Instance():
//
//   class SoundManager : public Singleton<SoundManager> { ... };
//   SoundManager::Instance()->PlayMusic(...);
//
// Instance() returns the slot when it holds a live instance; otherwise the first active
// T in the loaded scenes (active objects only, any one if there are several); otherwise
// a new root object "Singleton of <qualified name>" in the active scene carrying one T.
// That T's Awake runs inside the call, with the slot already pointing at it, so a
// manager that stores itself, marks itself to survive scene loads or reads Instance()
// from Awake sees itself.
//
// The slot is a weak handle: when the instance is destroyed (at the end of the frame
// Destroy was asked in) the slot empties, and the next read finds or creates another.
// It is never re-checked otherwise: an instance whose Destroy is pending is still handed
// out until the end of that frame.
//
// The new object's name: T::QualifiedName() if T declares that static function, else
// the TypeRegistry data name of T, else T's demangled name (see TypeNames).
//
// Main thread only. Needs a running SceneManager (an Engine); without one Instance()
// logs an error and returns null.
#include <concepts>
#include <memory>
#include <string>
#include <typeindex>

#include "core/TypeNames.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneManager.h"

template <typename T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance() {
    static_assert(std::is_base_of_v<Singleton<T>, T>, "T must derive from Singleton<T>");
    if (T* held = mInstance.get()) return held;
    if (!engine::SceneManager::HasCurrent()) {
      engine::Log::Error("Singleton of {}: no scene manager is running", QualifiedClassName());
      return nullptr;
    }
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (T* found = scenes.FindObjectOfType<T>()) {
      mInstance.Reset(found);
      return found;
    }
    return CreateInstance();
  }

  // Stores an instance into the slot (managers that store themselves call this from
  // Awake with `this`). Null empties the slot.
  static void SetInstance(T* instance) { mInstance.Reset(instance); }

  // The name part of "Singleton of <name>".
  static std::string QualifiedClassName() {
    if constexpr (requires {
                    { T::QualifiedName() } -> std::convertible_to<std::string>;
                  }) {
      return T::QualifiedName();
    } else {
      return TypeNames::Qualified(typeid(T));
    }
  }

 private:
  static T* CreateInstance() {
    engine::GameObject* holder = engine::GameObject::Create("Singleton of " + QualifiedClassName());
    auto component = std::make_unique<T>();
    engine::Ref<T> created(component.get());
    mInstance = created;
    holder->AddComponent(std::move(component));  // Awake runs here
    mInstance = created;
    return mInstance.get();
  }

  static inline engine::Ref<T> mInstance;
};
