#include "game/puzzles/DragObjectY.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

void DragObjectY::Follow(const glm::vec3& world) {
  glm::vec3 p = transform()->position();
  p.y = world.y;
  if (p.y < edgeBottomY) {
    p.y = edgeBottomY;
  } else if (p.y > edgeTopY) {
    p.y = edgeTopY;
  }
  transform()->SetPosition(p);
}

void DragObjectY::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<DragObjectY, DragObjectBase>("DragObjectY")
      .Field("edgeBottomY", &DragObjectY::edgeBottomY)
      .Field("edgeTopY", &DragObjectY::edgeTopY);
}
