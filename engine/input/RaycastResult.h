#pragma once
// One object found under a screen point by an IPointerRaycaster.
#include <glm/glm.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

struct RaycastResult {
  Ref<GameObject> gameObject;
  // World raycasters fill these with the point hit (world units); UI ones leave them.
  bool hasWorldPosition = false;
  glm::vec3 worldPosition{0.f, 0.f, 0.f};
};

}  // namespace engine
