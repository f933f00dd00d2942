#include "game/puzzles/DragObjectAdvance.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"

void DragObjectAdvance::Follow(const glm::vec3& world) {
  if (closed) return;
  glm::vec3 position = world;
  if (limitToArea) {
    position.x = std::clamp(position.x, areaMin.x, std::max(areaMin.x, areaMax.x));
    position.y = std::clamp(position.y, areaMin.y, std::max(areaMin.y, areaMax.y));
  }
  transform()->SetPosition(position);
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
