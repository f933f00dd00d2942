/*
 * Asks to fire on solid contacts whose normal points along an enabled axis direction.
 * OnCollisionEnter2D takes the first contact point and SideAccepts decides on its normal.
 */
#include "game/scripting/TriggerCollisionAdv.h"

#include <glm/geometric.hpp>

#include "engine/physics/Collision2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

bool SameDirection(glm::vec2 a, glm::vec2 b) {
  const glm::vec2 d = a - b;
  // Both sides are squared, so a tolerance near 1e-10 allows a distance of about 1e-5. A normal of
  // (0.01, -1) differs from (0, -1) by 0.0001 squared and is rejected.
  return glm::dot(d, d) < TriggerCollisionAdv::kNormalTolerance;
}

}  // namespace

bool TriggerCollisionAdv::SideAccepts(glm::vec2 normal) const {
  if (SameDirection(normal, {0.f, -1.f}) && canHitTop) return true;
  if (SameDirection(normal, {0.f, 1.f}) && canHitBottom) return true;
  if (SameDirection(normal, {1.f, 0.f}) && canHitLeft) return true;
  if (SameDirection(normal, {-1.f, 0.f}) && canHitRight) return true;
  return false;
}

void TriggerCollisionAdv::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // Calling front() on an empty list is undefined, so this check must come first.
  if (collision.contacts.empty()) return;
  if (SideAccepts(collision.contacts.front().normal)) OnTrigger();
}

void TriggerCollisionAdv::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<TriggerCollisionAdv, TriggerBase>("TriggerCollisionAdv")
      .Field("canHitTop", &TriggerCollisionAdv::canHitTop)
      .Field("canHitBottom", &TriggerCollisionAdv::canHitBottom)
      .Field("canHitLeft", &TriggerCollisionAdv::canHitLeft)
      .Field("canHitRight", &TriggerCollisionAdv::canHitRight);
}
