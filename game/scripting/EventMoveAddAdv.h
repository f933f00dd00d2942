#pragma once
// EventMoveAdd with setters for hooks: SetSpeed, and MoveAddX / MoveAddY, which set
// moveAdd to a move along one axis only (the other parts become 0) and play it.
// Unlike EventMoveAdd, Play does nothing while this component is disabled.
#include "game/scripting/EventMoveAdd.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventMoveAddAdv : public EventMoveAdd {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  void Play() override;
  void SetSpeed(float _speed) { speed = _speed; }
  void MoveAddX(float moveAddX);
  void MoveAddY(float moveAddY);
};
