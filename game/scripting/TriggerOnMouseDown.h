#pragma once
// Fires when the player presses the pointer on this object. The object needs a 2D
// collider (or a UI graphic) for the pointer to find it.
#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerOnMouseDown : public TriggerBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  bool HandlesPointerEvents() const override { return true; }
  void OnPointerDown(engine::PointerEventData& eventData) override;
};
