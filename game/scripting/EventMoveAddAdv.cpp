/*
 * Narrows the base move to one axis. MoveAddX and MoveAddY overwrite moveAdd even while the
 * component is disabled, so a later Play uses the last value set.
 */
#include "game/scripting/EventMoveAddAdv.h"

#include "engine/reflect/TypeRegistry.h"

void EventMoveAddAdv::Play() {
  // The base Start calls Play virtually, so playOnStart passes this check too.
  if (!enabled()) return;
  EventMoveAdd::Play();
}

void EventMoveAddAdv::MoveAddX(float moveAddX) {
  moveAdd = {moveAddX, 0.f, 0.f};
  Play();
}

void EventMoveAddAdv::MoveAddY(float moveAddY) {
  moveAdd = {0.f, moveAddY, 0.f};
  Play();
}

void EventMoveAddAdv::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventMoveAddAdv, EventMoveAdd>("EventMoveAddAdv")
      .Method("SetSpeed", &EventMoveAddAdv::SetSpeed)
      .Method("MoveAddX", &EventMoveAddAdv::MoveAddX)
      .Method("MoveAddY", &EventMoveAddAdv::MoveAddY);
}
