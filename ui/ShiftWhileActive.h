#pragma once
// Layout help for a panel with an optional part: while `watched` is active in the
// hierarchy, this rectangle sits at its authored anchored position plus `shift`, else
// at the authored position (the result screen's frame moves aside for the promotion
// item beside it, so the pair stays centred). Checked after the per-frame work.
#include <glm/glm.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class TypeRegistry;
}

class ShiftWhileActive : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<engine::GameObject> watched;
  glm::vec2 shift{0.f, 0.f};

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void Apply();

 private:
  glm::vec2 authored_{0.f, 0.f};
};
