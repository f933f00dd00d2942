#pragma once
// Switches the unit's mover and its animation component on or off. When not set in
// the template, movent is the controller's current unit and animation the first
// UnitAnimation among that unit's children (inactive ones included), looked up on
// first use. Before its first frame the component switches both on when mEnable is
// set and both off otherwise. A switched-off mover runs neither its frame nor its
// physics step: its speed and gravity switching stop, while the body still falls.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class BaseMovement;
class UnitAnimation;

class EventSetUnitControl : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<BaseMovement> movent;
  engine::Ref<UnitAnimation> animation;
  bool mEnable = true;

  void Movment(bool enable);
  void EnableMovment();
  void DisableMovement();
  void Animation(bool enable);
  void EnableAnimation();
  void DisableAnimation();

  void Start() override;

 private:
  BaseMovement* Mover();
  UnitAnimation* UnitAnim();
};
