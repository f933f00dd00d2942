/*
 * Turns a screen point into a list of the objects whose colliders lie under it, top-most first.
 * Raycast picks a camera, maps the point into the world and asks the physics for the colliders
 * there. Describe then collects the sort keys of each one and DrawnAbove orders them, so the
 * components are looked up once per collider and not in each comparison.
 */
#include "engine/input/WorldPointerRaycaster.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldRenderer.h"

namespace engine {
namespace {

struct Candidate {
  Collider2D* collider = nullptr;
  bool drawn = false;
  int sortingLayer = 0;
  int sortingOrder = 0;
  float distance = 0.f;  // world units in front of the camera
  std::size_t overlapIndex = 0;
};

Candidate Describe(Collider2D* collider, const Camera& camera, std::size_t index) {
  Candidate candidate;
  candidate.collider = collider;
  candidate.overlapIndex = index;
  GameObject* object = collider->gameObject();
  // Depth is measured at the object's position, not at the point hit.
  candidate.distance = camera.WorldToCameraPoint(object->transform()->position()).z;
  // A disabled renderer counts as none: the candidate stays undrawn with layer and order 0.
  if (auto* renderer = object->GetComponent<WorldRenderer>();
      renderer && renderer->isActiveAndEnabled()) {
    candidate.drawn = true;
    candidate.sortingOrder = renderer->sortingOrder;
    if (auto* render = RenderSystem::Find())
      candidate.sortingLayer = render->SortingLayerIndex(renderer->sortingLayerName);
  }
  return candidate;
}

// True when `a` is drawn above `b`.
bool DrawnAbove(const Candidate& a, const Candidate& b) {
  // Earlier keys outweigh later ones: layer 1 with order 0 beats layer 0 with order 5. The overlap
  // index differs for each candidate, so equal keys still sort the same way each time.
  if (a.drawn != b.drawn) return a.drawn;
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.overlapIndex < b.overlapIndex;
}

}  // namespace

Camera* WorldPointerRaycaster::ActiveCamera() const {
  // A chosen camera that is switched off gives way to the main one.
  if (Camera* c = camera_.get(); c && c->isActiveAndEnabled()) return c;
  return Camera::main();
}

void WorldPointerRaycaster::Raycast(glm::vec2 screenPosition, std::vector<RaycastResult>& out) {
  Camera* camera = ActiveCamera();
  if (!camera) return;
  glm::vec3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.f});
  // A layer must be in both masks: 0b0110 and 0b0011 leave 0b0010. The default mask of -1 leaves
  // the culling mask as it is.
  std::vector<Collider2D*> colliders =
      Physics2D::OverlapPointAll({world.x, world.y}, layerMask_ & camera->cullingMask);
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    if (colliders[i] && colliders[i]->gameObject())
      candidates.push_back(Describe(colliders[i], *camera, i));
  }
  std::sort(candidates.begin(), candidates.end(), DrawnAbove);
  // Results are appended, so what the caller already has in the list stays. There is one per
  // collider, so two colliders of one object list it twice.
  for (auto& candidate : candidates) {
    RaycastResult result;
    result.gameObject = candidate.collider->gameObject();
    result.hasWorldPosition = true;
    result.worldPosition = {world.x, world.y,
                            candidate.collider->gameObject()->transform()->position().z};
    out.push_back(result);
  }
}

}  // namespace engine
