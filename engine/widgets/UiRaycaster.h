#pragma once
// Finds the UI elements under a screen point (pixels, origin bottom-left, y up),
// top-most first: canvases by descending sortingOrder (ties: the later canvas in
// scene order first), inside a canvas the later-drawn element first. An element
// counts when its Graphic is enabled with raycastTarget on, the point lies in its
// rectangle and inside every clip above it (RectMask2D, ScrollRect viewports), and
// no CanvasGroup above blocks raycasts.
//
// The event system takes it as its UI raycaster:
//   events.AddOwnedRaycaster(std::make_unique<UiRaycaster>());
#include <glm/glm.hpp>
#include <vector>

#include "engine/input/IPointerRaycaster.h"
#include "engine/widgets/UiRaycastHit.h"

namespace engine {

class SceneManager;

class UiRaycaster : public IPointerRaycaster {
 public:
  static std::vector<UiRaycastHit> RaycastAll(const SceneManager& scenes, glm::vec2 screenPoint);
  // In the current engine's scenes.
  static std::vector<UiRaycastHit> RaycastAll(glm::vec2 screenPoint);

  int priority() const override { return kUiPriority; }
  void Raycast(glm::vec2 screenPosition, std::vector<RaycastResult>& out) override;
};

}  // namespace engine
