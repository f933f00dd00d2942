#pragma once
// Fires when a solid contact or an overlap begins with an object named targetName or
// targetName2 (exact, case-sensitive; the player unit is "Unit"). Every contact logs
// "collision2d <name>" or "collider2d <name>".
#include <string>

#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerCollision : public TriggerBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  std::string targetName = "Unit";
  std::string targetName2 = "Unit";

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool IsTarget(const std::string& name) const;
};
