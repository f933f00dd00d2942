#include "game/puzzles/DragObjectAdvance.h"

#include "engine/object/Transform.h"

void DragObjectAdvance::Follow(const glm::vec3& world) {
  if (closed) return;
  transform()->SetPosition(world);
}
