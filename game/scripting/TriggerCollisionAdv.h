#pragma once
// Fires when a solid contact begins, with any object, on an enabled side. The side is
// read from the normal of the contact's first point as this object receives it (from
// the other collider towards this one):
//   (0, -1) something came down on its top      -> canHitTop
//   (0, +1) it came down on something / hit from below -> canHitBottom
//   (+1, 0) hit from its left                   -> canHitLeft
//   (-1, 0) hit from its right                  -> canHitRight
// Only axis-aligned normals count, so slopes and corners fire nothing. The other
// object's name is not tested. Overlaps (sensors) carry no normal and are ignored.
#include <glm/vec2.hpp>

#include "game/scripting/TriggerBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class TriggerCollisionAdv : public TriggerBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  // Squared distance under which a normal equals an axis direction.
  static constexpr float kNormalTolerance = 9.99999944e-11f;

  bool canHitTop = false;
  bool canHitBottom = true;
  bool canHitLeft = false;
  bool canHitRight = false;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  // Whether a contact with this receiver-side normal fires with the current sides.
  bool SideAccepts(glm::vec2 normal) const;
};
