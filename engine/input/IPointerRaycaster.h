#pragma once
// Finds the objects under a screen point for the EventSystem. UI canvases and the
// world (camera + physics) each provide one.
//
// The EventSystem asks raycasters in descending priority (ties: the order they were
// added) and takes the very first result over all of them as the object under the
// pointer, so a UI element that is hit blocks everything below it and the world.
#include <glm/glm.hpp>
#include <vector>

#include "engine/input/RaycastResult.h"

namespace engine {

class IPointerRaycaster {
 public:
  static constexpr int kUiPriority = 100;
  static constexpr int kWorldPriority = 0;

  virtual ~IPointerRaycaster() = default;
  virtual int priority() const = 0;
  // Appends the objects under `screenPosition` (pixels, origin bottom-left, y up),
  // top-most first. Called during BeginFrame; must not create or destroy objects.
  virtual void Raycast(glm::vec2 screenPosition, std::vector<RaycastResult>& out) = 0;
};

}  // namespace engine
