#include "game/puzzles/DragObject.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

void DragObject::Follow(const glm::vec3& world) {
  glm::vec3 p = transform()->position();
  p.x = world.x;
  if (p.x < edgeLeftX) {
    p.x = edgeLeftX;
  } else if (p.x > edgeRightX) {
    p.x = edgeRightX;
  }
  transform()->SetPosition(p);
}

void DragObject::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<DragObject, DragObjectBase>("DragObject")
      .Field("edgeLeftX", &DragObject::edgeLeftX)
      .Field("edgeRightX", &DragObject::edgeRightX);
}
