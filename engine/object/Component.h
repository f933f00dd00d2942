#pragma once
// A component lives on exactly one GameObject. Lifecycle callbacks are virtual and
// called by the engine only (see docs/engine.md for their order and timing):
//   Awake      - the first time the object is active in the hierarchy
//   OnEnable   - each time it becomes enabled and active in the hierarchy
//   Start      - once, before its first FixedUpdate or Update
//   FixedUpdate- every fixed step (0.02 s of game time), before the physics step
//   Update     - every frame;  LateUpdate - every frame after all other per-frame work
//   OnDisable  - each time it stops being enabled and active;  OnDestroy - once, at destruction
// Physics and pointer notifications arrive only while the component is enabled.
#include <cstddef>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class TypeRegistry;

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
struct PointerEventData;

class Component : public Object {
 public:
  static void RegisterType(TypeRegistry& registry);

  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  // Whether the component's own switch is on (always true for plain components).
  virtual bool IsSwitchedOn() const { return true; }
  // Enabled and its object active in the hierarchy, with OnEnable delivered.
  bool isActiveAndEnabled() const { return live_; }
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics notifications, delivered after the physics step.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}

  // Pointer notifications from the event system (UI elements, or world colliders
  // when no UI element is under the pointer).
  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual void OnScroll(PointerEventData&) {}
  // True when this component wants pointer events (used by raycasts).
  virtual bool HandlesPointerEvents() const { return false; }

 private:
  friend class GameObject;
  friend class SceneManager;
  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered and OnDisable not since
  bool destroyed_ = false;
  // Its slot in the scene manager's component list; -1 while not registered.
  std::size_t registryIndex_ = static_cast<std::size_t>(-1);
};

}  // namespace engine

// Component's templates are defined after GameObject.
#include "engine/object/GameObject.h"
