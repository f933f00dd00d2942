#include "game/puzzles/DragObjectAdvance.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"

void DragObjectAdvance::Follow(const glm::vec3& world) {
  if (closed) return;
  glm::vec3 p = world;
  if (limitToArea) {
    p.x = std::clamp(p.x, areaMin.x, std::max(areaMin.x, areaMax.x));
    p.y = std::clamp(p.y, areaMin.y, std::max(areaMin.y, areaMax.y));
  }
  transform()->SetPosition(p);
  // A dragged body is held by the finger: without this, gravity would build up speed
  // under it and it would sag below the pointer, then shoot off when let go.
  if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>())
    body->set_velocity(glm::vec2(0.f));
}

void DragObjectAdvance::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<DragObjectAdvance, DragObjectBase>("DragObjectAdvance")
      .Field("closed", &DragObjectAdvance::closed)
      .Field("limitToArea", &DragObjectAdvance::limitToArea)
      .Field("areaMin", &DragObjectAdvance::areaMin)
      .Field("areaMax", &DragObjectAdvance::areaMax)
      .Method("Close", &DragObjectAdvance::Close);
}
