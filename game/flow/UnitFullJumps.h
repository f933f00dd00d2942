#pragma once
// On a level object: while it is enabled, the player unit's jumps all rise their full
// height (BaseMovement::m_FullJumps), so that a level built on chained air jumps is
// climbed with a relaxed rhythm of short taps as well as with held presses. When it
// stops being enabled (switched off, or the level released) the unit's jumps are cut
// by an early release again.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class BaseMovement;

class UnitFullJumps : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<BaseMovement> unit_;
};
