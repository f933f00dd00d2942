#pragma once
// Fires when a solid contact or an overlap ends with an object named targetName or
// targetName2 (exact, case-sensitive). Every ending logs "collision exit 2d <name>"
// (solid) or "collider2D exit 2d <name>" (overlap).
#include <string>

#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerCollisionExit : public TriggerBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  std::string targetName = "Unit";
  std::string targetName2 = "Unit";

  void OnCollisionExit2D(const engine::Collision2D& collision) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void Consider(const engine::GameObject* other);
};
