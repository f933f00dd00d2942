/*
 * Routes one pointer notification to the components that take it, on a given object or on its
 * nearest ancestor able to handle it. Reachable judges the object and Takes judges a single
 * component; the search and the delivery both rest on these two checks, so what FindHandler finds
 * is what Execute would serve. No state is kept between calls: what handlers report travels in the
 * caller's PointerEventData.
 */
#include "engine/input/PointerEvents.h"

#include <vector>

#include "engine/input/IPointerEventFilter.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

// An object asked to be destroyed hears nothing more, though it lives to the frame's end.
bool PointerEvents::Reachable(const GameObject* target) {
  if (!target || !target->activeInHierarchy()) return false;
  // The request is looked for on every ancestor too, so a child of an object asked to be destroyed
  // is unreachable even when nobody asked for the child itself.
  for (const GameObject* g = target; g; g = g->parent()) {
    if (g->destroyRequested()) return false;
  }
  return true;
}

bool PointerEvents::Takes(const Component& component, PointerEventType type) {
  if (!component.isActiveAndEnabled() || component.destroyRequested() ||
      !component.HandlesPointerEvents()) {
    return false;
  }
  // The filter is optional: a component that does not implement it takes every kind.
  auto* filter = dynamic_cast<const IPointerEventFilter*>(&component);
  return !filter || filter->TakesPointerEvent(type);
}

bool PointerEvents::CanHandle(const GameObject* target, PointerEventType type) {
  if (!Reachable(target)) return false;
  for (auto& component : target->components()) {
    if (Takes(*component, type)) return true;
  }
  return false;
}

bool PointerEvents::Execute(GameObject* target, PointerEventType type, PointerEventData& data) {
  if (!Reachable(target)) return false;
  // Handlers may add, remove or disable components; work from handles taken first.
  std::vector<Ref<Component>> takers;
  for (auto& component : target->components()) {
    if (Takes(*component, type)) takers.emplace_back(component.get());
  }
  bool delivered = false;
  for (auto& taker : takers) {
    Component* component = taker.get();
    // Asked a second time because a handler called earlier in this loop may have disabled or
    // destroyed this component.
    if (!component || !Takes(*component, type)) continue;
    // Reset before each call, so after Execute the flag tells only what the last component called
    // did with the event.
    data.used = false;
    Call(*component, type, data);
    delivered = true;
  }
  return delivered;
}

// The start object is tried first. One that cannot handle the kind, even because it is inactive,
// is passed over and the search goes on with its parent.
GameObject* PointerEvents::FindHandler(GameObject* start, PointerEventType type) {
  for (GameObject* g = start; g; g = g->parent()) {
    if (CanHandle(g, type)) return g;
  }
  return nullptr;
}

GameObject* PointerEvents::ExecuteHierarchy(GameObject* start, PointerEventType type,
                                            PointerEventData& data) {
  GameObject* handler = FindHandler(start, type);
  if (handler) Execute(handler, type, data);
  return handler;
}

// Makes no checks of its own; Execute asks Takes just before. A new event kind needs a case here
// or it is dropped silently.
void PointerEvents::Call(Component& component, PointerEventType type, PointerEventData& data) {
  switch (type) {
    case PointerEventType::Enter:
      component.OnPointerEnter(data);
      break;
    case PointerEventType::Exit:
      component.OnPointerExit(data);
      break;
    case PointerEventType::Down:
      component.OnPointerDown(data);
      break;
    case PointerEventType::Up:
      component.OnPointerUp(data);
      break;
    case PointerEventType::Click:
      component.OnPointerClick(data);
      break;
    case PointerEventType::BeginDrag:
      component.OnBeginDrag(data);
      break;
    case PointerEventType::Drag:
      component.OnDrag(data);
      break;
    case PointerEventType::EndDrag:
      component.OnEndDrag(data);
      break;
    case PointerEventType::Scroll:
      component.OnScroll(data);
      break;
  }
}

}  // namespace engine
