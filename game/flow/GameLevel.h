#pragma once
// Per-level settings on the root of every level template ("Level/<name>"). Read by
// GameCtrl when the level loads (start point, camera roll), by the play screen
// (buttons, unit options) and by the unit while it plays (isContrary, posTarget).
// No per-frame behaviour.
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "game/screens/PlayControls.h"

namespace engine {

class TypeRegistry;
class CompositeCollider2D;
}  // namespace engine

class GameLevel : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::Transform> posTsf;     // start point of the unit
  engine::Ref<engine::Transform> posTarget;  // goal point of the success hop
  engine::Ref<engine::CompositeCollider2D>
      boundingShape2D;  // meant for the camera confiner; unread
  bool showLeftButton = true;
  bool showRightButton = true;
  bool showJumpButton = true;
  bool startMoveLeft = false;   // unread
  bool startMoveRight = false;  // unread
  bool unitCanDrag = false;     // enables the unit's drag component
  bool useUICtrl = true;        // false: the play buttons do not react
  bool unitIsKinematic = false;
  bool useCircleCollider = true;
  bool changePlayBtnPos = false;   // play buttons in their alternative layout
  bool isContrary = false;         // left and right swapped
  std::int32_t cameraRotZ = 0;     // degrees of camera roll while played
  std::int32_t unitJumpCount = 1;  // chained jumps before landing; 0 disables jumping

  // The settings the play screen applies (PlayPanel::UpdateCtrlButton).
  PlayControls Controls() const;

  // World position of posTsf / posTarget; the origin when unset.
  glm::vec3 GetStartPos() const;
  glm::vec3 GetTargetPos() const;
  void Release() {}
};
