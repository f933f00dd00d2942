/*
 * Forwards each pointer event to the callback fields that are set, and ignores it when they are
 * empty. The plain callbacks receive the relay's own object, the two event callbacks the full
 * pointer data.
 */
#include "ui/EventTriggerListener.h"

#include "engine/input/PointerEventData.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

EventTriggerListener* EventTriggerListener::Get(engine::GameObject* go) {
  if (!go) return nullptr;
  // Callers asking for the same object share one relay, so assigning a callback field replaces
  // what another caller put there.
  if (auto* relay = go->GetComponent<EventTriggerListener>()) return relay;
  return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerClick(engine::PointerEventData&) {
  if (onClick) onClick(gameObject());
}

void EventTriggerListener::OnPointerDown(engine::PointerEventData& eventData) {
  // The plain callback runs before the one with the event data; both run when both are set.
  if (onDown) onDown(gameObject());
  if (onDownEvent) onDownEvent(eventData);
}

void EventTriggerListener::OnPointerEnter(engine::PointerEventData&) {
  if (onEnter) onEnter(gameObject());
}

void EventTriggerListener::OnPointerExit(engine::PointerEventData&) {
  if (onExit) onExit(gameObject());
}

void EventTriggerListener::OnPointerUp(engine::PointerEventData& eventData) {
  if (onUp) onUp(gameObject());
  if (onUpEvent) onUpEvent(eventData);
}

void EventTriggerListener::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventTriggerListener, engine::Behaviour>("EventTriggerListener");
}
