/*
 * Hands a level's stored settings to its readers and binds the fields by name to the type
 * registry. The getters change nothing in the level, and each call reads the fields as they are at
 * that moment.
 */
#include "game/flow/GameLevel.h"

#include "engine/physics/CompositeCollider2D.h"
#include "engine/reflect/TypeRegistry.h"

// The result is a copy, so a field changed afterwards reaches the caller only through another
// call. A new option has to be copied here as well, or it keeps the default that PlayControls
// gives it.
PlayControls GameLevel::Controls() const {
  PlayControls controls;
  controls.showLeftButton = showLeftButton;
  controls.showRightButton = showRightButton;
  controls.showJumpButton = showJumpButton;
  controls.useUICtrl = useUICtrl;
  controls.unitCanDrag = unitCanDrag;
  controls.unitIsKinematic = unitIsKinematic;
  controls.useCircleCollider = useCircleCollider;
  controls.changePlayBtnPos = changePlayBtnPos;
  controls.unitJumpCount = unitJumpCount;
  return controls;
}

glm::vec3 GameLevel::GetStartPos() const {
  engine::Transform* start = posTsf.get();
  // An unset start yields (0, 0, 0), which a caller cannot tell from a marker standing at the
  // origin.
  return start ? start->position() : glm::vec3(0.f);
}

glm::vec3 GameLevel::GetTargetPos() const {
  engine::Transform* target = posTarget.get();
  return target ? target->position() : glm::vec3(0.f);
}

void GameLevel::RegisterType(engine::TypeRegistry& registry) {
  // The strings are independent of the C++ names: renaming a member leaves its registered name as
  // it was.
  registry.Register<GameLevel, engine::Behaviour>("GameLevel")
      .Field("posTsf", &GameLevel::posTsf)
      .Field("posTarget", &GameLevel::posTarget)
      .Field("boundingShape2D", &GameLevel::boundingShape2D)
      .Field("showLeftButton", &GameLevel::showLeftButton)
      .Field("showRightButton", &GameLevel::showRightButton)
      .Field("showJumpButton", &GameLevel::showJumpButton)
      .Field("startMoveLeft", &GameLevel::startMoveLeft)
      .Field("startMoveRight", &GameLevel::startMoveRight)
      .Field("unitCanDrag", &GameLevel::unitCanDrag)
      .Field("useUICtrl", &GameLevel::useUICtrl)
      .Field("unitIsKinematic", &GameLevel::unitIsKinematic)
      .Field("useCircleCollider", &GameLevel::useCircleCollider)
      .Field("changePlayBtnPos", &GameLevel::changePlayBtnPos)
      .Field("isContrary", &GameLevel::isContrary)
      .Field("cameraRotZ", &GameLevel::cameraRotZ)
      .Field("unitJumpCount", &GameLevel::unitJumpCount)
      .Method("Release", &GameLevel::Release);
}
