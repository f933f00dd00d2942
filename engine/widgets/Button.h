#pragma once
// A clickable Selectable: a left click (press and release on it) while interactable
// fires onClick.
#include "engine/hooks/VoidEvent.h"
#include "engine/widgets/Selectable.h"

namespace engine {

class TypeRegistry;

class Button : public Selectable {
 public:
  static void RegisterType(TypeRegistry& registry);

  VoidEvent onClick;

  void OnPointerClick(PointerEventData& e) override;
  // Fires onClick as a click would (when interactable and active).
  void Press();
};

}  // namespace engine
