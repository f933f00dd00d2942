#pragma once
// Layout help for a panel with an optional part: while `watched` is active in the
// hierarchy (with `whenInactive`: while it is not), this rectangle sits at its
// authored anchored position plus `shift`, else at the authored position. The result
// screen's frame moves aside for the promotion card beside it, and its button row
// closes up when the group button is hidden, so both stay centred. Checked after the
// per-frame work. Several on one rectangle add their shifts (the result frame moves
// aside for the card and down for the closing note above it).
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
  bool whenInactive = false;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void Apply();
  // Whether this one's shift applies now.
  bool Shifted() const;

 private:
  glm::vec2 authored_{0.f, 0.f};
};
