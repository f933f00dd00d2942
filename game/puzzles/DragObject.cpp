/*
 * Drag step along x: it starts from the object's present position and replaces x alone, so y and z
 * are written back as they were.
 */
#include "game/puzzles/DragObject.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

void DragObject::Follow(const glm::vec3& world) {
  glm::vec3 position = transform()->position();
  position.x = world.x;
  // Edges -2 and 2 turn a pointer at x 3.5 into 2.
  if (position.x < edgeLeftX) {
    position.x = edgeLeftX;
  } else if (position.x > edgeRightX) {
    position.x = edgeRightX;
  }
  transform()->SetPosition(position);
}

void DragObject::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<DragObject, DragObjectBase>("DragObject")
      .Field("edgeLeftX", &DragObject::edgeLeftX)
      .Field("edgeRightX", &DragObject::edgeRightX);
}
