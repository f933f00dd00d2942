/*
 * Computes the rectangle a follow camera may show, afresh on every call, so moved colliders count
 * at once. The collider union takes precedence, and the plain box serves when no composite is set
 * or no box collider is found under it.
 */
#include "game/character/CameraConfiner.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/reflect/TypeRegistry.h"

CameraConfiner::Bounds CameraConfiner::WorldBounds() const {
  if (composite) {
    std::vector<engine::BoxCollider2D*> boxes;
    composite->gameObject()->GetComponentsInChildren(boxes, false);
    bool any = false;
    Bounds bounds;
    for (engine::BoxCollider2D* box : boxes) {
      const glm::vec3 scale = box->transform()->lossyScale();
      const glm::vec3 boxCentre = box->transform()->TransformPoint({box->offset(), 0.f});
      // The absolute scale keeps mirrored objects valid: a width of 4 at scale -2 gives a half
      // width of 4, not -4.
      const glm::vec2 half = box->size() * glm::abs(glm::vec2(scale.x, scale.y)) * 0.5f;
      const glm::vec2 lo = glm::vec2(boxCentre.x, boxCentre.y) - half;
      const glm::vec2 hi = glm::vec2(boxCentre.x, boxCentre.y) + half;
      // The first box seeds the bounds; merging it with the zero default would pull the world
      // origin into the union.
      bounds.min = any ? glm::min(bounds.min, lo) : lo;
      bounds.max = any ? glm::max(bounds.max, hi) : hi;
      any = true;
    }
    if (any) return bounds;
  }
  const glm::vec3 position = transform()->position();
  const glm::vec2 centre = glm::vec2(position.x, position.y) + boxCenter;
  return Bounds{centre - boxSize * 0.5f, centre + boxSize * 0.5f};
}

void CameraConfiner::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<CameraConfiner, engine::Behaviour>("CameraConfiner")
      .Field("composite", &CameraConfiner::composite)
      .Field("boxCenter", &CameraConfiner::boxCenter)
      .Field("boxSize", &CameraConfiner::boxSize);
}
