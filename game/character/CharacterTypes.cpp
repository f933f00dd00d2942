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

void RegisterMovementTypes(engine::TypeRegistry& r) {
  BaseMovement::RegisterType(r);
  UnitMovement::RegisterType(r);
}

void RegisterUnitTypes(engine::TypeRegistry& r) {
  UnitAnimation::RegisterType(r);
  UnitAudioCtrl::RegisterType(r);
  UnitFailPose::RegisterType(r);
}

void RegisterCameraTypes(engine::TypeRegistry& r) {
  r.RegisterEnum<GameOrientation>("GameOrientation", {{"Portrait", GameOrientation::Portrait},
                                                      {"Landscape", GameOrientation::Landscape}});
  CameraConfiner::RegisterType(r);
  FollowCamera::RegisterType(r);
  GameCamera::RegisterType(r);
  GameCameraTS::RegisterType(r);
}

}  // namespace

void RegisterCharacterTypes() {
  engine::TypeRegistry& r = engine::TypeRegistry::Instance();
  RegisterMovementTypes(r);
  RegisterUnitTypes(r);
  RegisterCameraTypes(r);
}
