#pragma once
// Relays the pointer events of its own object to plain callbacks, for code that
// wants to listen without a component of its own: Get(go) returns the object's
// relay, adding one when missing. onSelect and onUpdateSelect are kept for callers
// that drive selection themselves; the engine's event system does not fire them.
#include <functional>

#include "engine/object/Behaviour.h"

namespace engine {

class TypeRegistry;
class GameObject;
struct PointerEventData;
}  // namespace engine

class EventTriggerListener : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  using VoidDelegate = std::function<void(engine::GameObject* go)>;
  using PointerDelegate = std::function<void(engine::PointerEventData& eventData)>;

  VoidDelegate onClick;
  VoidDelegate onDown;
  VoidDelegate onEnter;
  VoidDelegate onExit;
  VoidDelegate onUp;
  VoidDelegate onSelect;
  VoidDelegate onUpdateSelect;
  PointerDelegate onDownEvent;
  PointerDelegate onUpEvent;

  // The relay of `go` (made when missing); null for a null object.
  static EventTriggerListener* Get(engine::GameObject* go);

  bool HandlesPointerEvents() const override { return true; }
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
};
