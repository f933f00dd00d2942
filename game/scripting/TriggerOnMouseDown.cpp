#include "game/scripting/TriggerOnMouseDown.h"

void TriggerOnMouseDown::OnPointerDown(engine::PointerEventData&) { OnTrigger(); }
