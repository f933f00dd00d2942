#pragma once
// A visual flourish only: the unit hops to the target + `jump`, spins once and settles
// on the target. Hooks must call Init first; Jump without Init warns and does nothing.
#include <glm/glm.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventSuccessAnimation : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  glm::vec3 targetPos{0.f};                // set by Init
  glm::vec3 jump{0.f, 1.f, 0.f};           // hop landing, offset from targetPos
  float jiumpTime = 0.2f;                  // seconds
  float downTime = 1.f;                    // seconds
  float rotTime = 0.3f;                    // seconds
  engine::Ref<engine::Transform> unitTsf;  // set by Init: the unit itself

  void Init();
  void Jump();
  void Rot();
  void Down();
};
