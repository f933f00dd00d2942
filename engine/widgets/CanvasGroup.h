#pragma once
// Fades and switches a whole UI subtree: alpha multiplies into every graphic below,
// interactable=false makes every Selectable below non-interactable, and
// blocksRaycasts=false lets the pointer pass through the subtree. Groups nest
// (values multiply / AND) unless ignoreParentGroups.
#include "engine/object/Behaviour.h"

namespace engine {

class TypeRegistry;

class CanvasGroup : public Behaviour {
 public:
  static void RegisterType(TypeRegistry& registry);

  float alpha = 1.f;  // 0..1
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Whether the groups on `object` and its parents let Selectables there interact.
  static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
