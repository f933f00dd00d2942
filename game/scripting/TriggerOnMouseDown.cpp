/*
 * Turns a pointer press on the object into a firing request, without looking at the event data.
 */
#include "game/scripting/TriggerOnMouseDown.h"

#include "engine/reflect/TypeRegistry.h"

void TriggerOnMouseDown::OnPointerDown(engine::PointerEventData&) { OnTrigger(); }

void TriggerOnMouseDown::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerOnMouseDown, TriggerBase>("TriggerOnMouseDown");
}
