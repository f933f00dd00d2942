#include "engine/input/PointerEvents.h"

#include <vector>

#include "engine/input/IPointerEventFilter.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace engine {

// An object asked to be destroyed hears nothing more, though it lives to the frame's end.
bool PointerEvents::Reachable(const GameObject* target) {
  if (!target || !target->activeInHierarchy()) return false;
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
  auto* filter = dynamic_cast<const IPointerEventFilter*>(&component);
  return !filter || filter->TakesPointerEvent(type);
}

bool PointerEvents::CanHandle(const GameObject* target, PointerEventType type) {
  if (!Reachable(target)) return false;
  for (auto& c : target->components()) {
    if (Takes(*c, type)) return true;
  }
  return false;
}

bool PointerEvents::Execute(GameObject* target, PointerEventType type, PointerEventData& data) {
  if (!Reachable(target)) return false;
  // Handlers may add, remove or disable components; work from handles taken first.
  std::vector<Ref<Component>> takers;
  for (auto& c : target->components()) {
    if (Takes(*c, type)) takers.emplace_back(c.get());
  }
  bool delivered = false;
  for (auto& ref : takers) {
    Component* c = ref.get();
    if (!c || !Takes(*c, type)) continue;
    data.used = false;
    Call(*c, type, data);
    delivered = true;
  }
  return delivered;
}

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

void PointerEvents::Call(Component& c, PointerEventType type, PointerEventData& data) {
  switch (type) {
    case PointerEventType::Enter:
      c.OnPointerEnter(data);
      break;
    case PointerEventType::Exit:
      c.OnPointerExit(data);
      break;
    case PointerEventType::Down:
      c.OnPointerDown(data);
      break;
    case PointerEventType::Up:
      c.OnPointerUp(data);
      break;
    case PointerEventType::Click:
      c.OnPointerClick(data);
      break;
    case PointerEventType::BeginDrag:
      c.OnBeginDrag(data);
      break;
    case PointerEventType::Drag:
      c.OnDrag(data);
      break;
    case PointerEventType::EndDrag:
      c.OnEndDrag(data);
      break;
    case PointerEventType::Scroll:
      c.OnScroll(data);
      break;
  }
}

}  // namespace engine
