#pragma once
// Decides a level from inside its template: Result(true) wins, Result(false) loses;
// only the first result of an attempt counts (GameCtrl::DecideAttempt; the game state
// turns GameOver), also after the result screen has set the state back to Menu.
//
// A win stops and freezes the unit (velocity zero, kinematic, no control), hops its
// visual child onto the level's target point + `jump` with a "Hei" shout, then settles
// it to target + `down` and calls GameCtrl::GameOver(true, true) in the same step. With
// the defaults that call comes jiumpTime = 0.2 s after Result(true). A loss calls
// GameOver(false, true) at once and leaves physics and control alone.
#include <glm/glm.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventResult : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  glm::vec3 targetPos{0.f};                // set by Init: the level's target point
  glm::vec3 jump{0.f, 2.f, 0.f};           // hop landing, offset from targetPos
  glm::vec3 down{0.09f, 0.2f, 0.f};        // settle position, offset from targetPos
  float jiumpTime = 0.2f;                  // seconds
  float downTime = 0.1f;                   // seconds
  float rotTime = 0.5f;                    // seconds
  engine::Ref<engine::Transform> unitTsf;  // set by Init: the unit's visual child

  void Result(bool result);
  void Win();
  void Lose();
  void Init();
  void Jump();
  void Rot();
  void Down();
};
