/*
 * Drag step along y: it starts from the object's present position and replaces y alone, so x and z
 * are written back as they were.
 */
#include "game/puzzles/DragObjectY.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

void DragObjectY::Follow(const glm::vec3& world) {
  glm::vec3 position = transform()->position();
  position.y = world.y;
  // Edges -1 and 4 turn a pointer at y 6 into 4.
  if (position.y < edgeBottomY) {
    position.y = edgeBottomY;
  } else if (position.y > edgeTopY) {
    position.y = edgeTopY;
  }
  transform()->SetPosition(position);
}

void DragObjectY::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<DragObjectY, DragObjectBase>("DragObjectY")
      .Field("edgeBottomY", &DragObjectY::edgeBottomY)
      .Field("edgeTopY", &DragObjectY::edgeTopY);
}
