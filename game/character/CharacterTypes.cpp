/*
 * Registers the character layer in three groups: movers, then the unit's animation, audio and fail
 * pose, then the cameras. RegisterCharacterTypes fetches the shared registry once and passes it
 * down, and each class describes its own fields through its static RegisterType.
 */
#include "game/character/CharacterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/character/BaseMovement.h"
#include "game/character/CameraConfiner.h"
#include "game/character/FollowCamera.h"
#include "game/character/GameCamera.h"
#include "game/character/GameCameraTS.h"
#include "game/character/GameOrientation.h"
#include "game/character/UnitAnimation.h"
#include "game/character/UnitAudioCtrl.h"
#include "game/character/UnitFailPose.h"
#include "game/character/UnitMovement.h"

namespace {

void RegisterMovementTypes(engine::TypeRegistry& registry) {
  BaseMovement::RegisterType(registry);
  UnitMovement::RegisterType(registry);
}

void RegisterUnitTypes(engine::TypeRegistry& registry) {
  UnitAnimation::RegisterType(registry);
  UnitAudioCtrl::RegisterType(registry);
  UnitFailPose::RegisterType(registry);
}

void RegisterCameraTypes(engine::TypeRegistry& registry) {
  // GameOrientation is registered here because an enum has no RegisterType of its own; it goes in
  // ahead of the camera classes.
  registry.RegisterEnum<GameOrientation>(
      "GameOrientation",
      {{"Portrait", GameOrientation::Portrait}, {"Landscape", GameOrientation::Landscape}});
  CameraConfiner::RegisterType(registry);
  FollowCamera::RegisterType(registry);
  GameCamera::RegisterType(registry);
  GameCameraTS::RegisterType(registry);
}

}  // namespace

void RegisterCharacterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  RegisterMovementTypes(registry);
  RegisterUnitTypes(registry);
  RegisterCameraTypes(registry);
}
