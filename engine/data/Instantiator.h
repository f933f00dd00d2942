#pragma once
// Deep copies of objects: a live object or a template prototype, with every
// registered field copied and references inside the copied tree remapped to the
// copy (references to objects outside it are kept). Components whose class is not
// registered cannot be copied: they are left out with a logged error.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

class Instantiator {
 public:
  // A copy placed under `parent` (null: the active scene's roots). With
  // worldPositionStays the copy keeps the original's world pose, otherwise its local
  // values. The copy wakes up (Awake, OnEnable) once it is complete.
  static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                 bool worldPositionStays = false);
  static GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                                 const glm::quat& rotation, Transform* parent = nullptr);
  // A copy outside every scene (used to build templates from nested templates).
  static std::unique_ptr<GameObject> CloneDetached(const GameObject& original);
};

}  // namespace engine
