#pragma once
// Fires when an overlap begins with an object named targetName whose origin lies
// left of this object's origin (world x). Solid contacts are ignored. Every overlap
// logs "collider2d <name>". Initialisation sets the firing limit back to unlimited,
// whatever the template set.
#include <string>

#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerCollisionLeft : public TriggerBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  std::string targetName = "Unit";

  void InitTrigger() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
