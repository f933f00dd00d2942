/*
 * Finds the graphics under a screen point, topmost first. It gathers the active root canvases,
 * walks each one's tree with the inherited clip and group state, keeps the graphics that accept
 * the point, and sorts them. Raycast hands the same ordered list to the event code as
 * RaycastResult entries.
 */
#include "engine/widgets/UiRaycaster.h"

#include <algorithm>

#include "engine/object/SceneManager.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasWalker.h"
#include "engine/widgets/Graphic.h"

namespace engine {

std::vector<UiRaycastHit> UiRaycaster::RaycastAll(const SceneManager& scenes, glm::vec2 point) {
  std::vector<Canvas*> canvases;
  scenes.ForEachObject([&](GameObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas() &&
        canvas->rectTransform()) {
      canvases.push_back(canvas);
    }
  });

  struct Ordered {
    UiRaycastHit hit;
    int canvasIndex;
  };
  std::vector<Ordered> found;
  for (int canvasIndex = 0; canvasIndex < static_cast<int>(canvases.size()); ++canvasIndex) {
    Canvas* canvas = canvases[canvasIndex];
    // The canvas is refreshed before the walk, since the hit tests below depend on its current
    // layout.
    canvas->Refresh();
    int drawIndex = 0;
    CanvasWalker::Walk(*canvas->gameObject(), [&](GameObject& node, const UiNodeState& state) {
      for (auto& component : node.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic) continue;
        // Counted before the filters, so the index is a graphic's place among all graphics of the
        // canvas, including those that cannot be hit.
        ++drawIndex;
        if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget || !state.blocksRaycasts)
          continue;
        if (!state.PassesClip(point) || !graphic->IsRaycastLocationValid(point)) continue;
        found.push_back({{&node, graphic, canvas, canvas->sortingOrder, drawIndex}, canvasIndex});
      }
    });
  }
  std::stable_sort(found.begin(), found.end(), [](const Ordered& a, const Ordered& b) {
    if (a.hit.sortingOrder != b.hit.sortingOrder) return a.hit.sortingOrder > b.hit.sortingOrder;
    // With equal sorting orders, the canvas met later in the scene pass counts as on top, and
    // within one canvas the later drawn graphic does.
    if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
    return a.hit.drawIndex > b.hit.drawIndex;
  });
  std::vector<UiRaycastHit> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(f.hit);
  return out;
}

std::vector<UiRaycastHit> UiRaycaster::RaycastAll(glm::vec2 screenPoint) {
  return RaycastAll(SceneManager::Current(), screenPoint);
}

void UiRaycaster::Raycast(glm::vec2 screenPosition, std::vector<RaycastResult>& out) {
  for (const UiRaycastHit& hit : RaycastAll(screenPosition)) {
    RaycastResult r;
    r.gameObject = hit.gameObject;
    // Results are appended, so entries already in `out` stay ahead of these.
    out.push_back(r);
  }
}

}  // namespace engine
