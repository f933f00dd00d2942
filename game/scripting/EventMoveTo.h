#pragma once
// Moves targetObject's local position to pos1 or pos2 at a fixed speed: the move
// lasts |pos - current local position| / speed seconds, with the tween library's
// default easing. No finish hook. Missing target or a speed of 0 or less: a warning.
#include <glm/vec3.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventMoveTo : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::GameObject> targetObject;
  glm::vec3 pos1{0.f};  // local position
  glm::vec3 pos2{0.f};  // local position
  float speed = 3.f;    // world units per second

  void MoveToPos1() { MoveToLocal(pos1); }
  void MoveToPos2() { MoveToLocal(pos2); }

 private:
  void MoveToLocal(glm::vec3 to);
};
