#pragma once
// Fires when an overlap or a solid contact begins with an object named targetName
// whose origin lies lower (world y) than this object's origin.
#include <string>

#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerCollisionBottom : public TriggerBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  std::string targetName = "Unit";

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Consider(const engine::GameObject* other);
};
