#include "game/puzzles/DragObjectAdvance.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

void DragObjectAdvance::Follow(const glm::vec3& world) {
  if (closed) return;
  transform()->SetPosition(world);
}

void DragObjectAdvance::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<DragObjectAdvance, DragObjectBase>("DragObjectAdvance")
      .Field("closed", &DragObjectAdvance::closed)
      .Method("Close", &DragObjectAdvance::Close);
}
