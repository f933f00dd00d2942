#include "game/puzzles/DragObjectAdvance.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"

void DragObjectAdvance::Follow(const glm::vec3& world) {
  if (closed) return;
  transform()->SetPosition(world);
  // A dragged body is held by the finger: without this, gravity would build up speed
  // under it and it would sag below the pointer, then shoot off when let go.
  if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) body->set_velocity(glm::vec2(0.f));
}

void DragObjectAdvance::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<DragObjectAdvance, DragObjectBase>("DragObjectAdvance")
      .Field("closed", &DragObjectAdvance::closed)
      .Method("Close", &DragObjectAdvance::Close);
}
