#pragma once
// Delivery of pointer notifications to components (what the EventSystem uses; UI
// widgets may use it to pass an event on, e.g. a scroll view forwarding a drag).
//
// A component takes an event of a kind when it is enabled and active
// (isActiveAndEnabled), HandlesPointerEvents() and, if it implements
// IPointerEventFilter, TakesPointerEvent(kind). Every such component of the target
// object receives the call, in component order; `used` is reset first.
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerEventType.h"

namespace engine {

class Component;
class GameObject;

class PointerEvents {
 public:
  static bool Takes(const Component& component, PointerEventType type);
  // True when some component of `target` takes `type`.
  static bool CanHandle(const GameObject* target, PointerEventType type);
  // Delivers to the components of `target` alone; true if any received it.
  static bool Execute(GameObject* target, PointerEventType type, PointerEventData& data);
  // The nearest of `start` and its parents that can handle `type`, or null.
  static GameObject* FindHandler(GameObject* start, PointerEventType type);
  // Delivers to FindHandler(start, type); returns that object (null: nobody).
  static GameObject* ExecuteHierarchy(GameObject* start, PointerEventType type,
                                      PointerEventData& data);

 private:
  static bool Reachable(const GameObject* target);
  static void Call(Component& component, PointerEventType type, PointerEventData& data);
};

}  // namespace engine
