#pragma once
// Follows the pointer horizontally only, its world x kept within
// [edgeLeftX, edgeRightX] (world units); y and z stay. See DragObjectBase.
#include "game/puzzles/DragObjectBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class DragObject : public DragObjectBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  float edgeLeftX = 0.f;
  float edgeRightX = 0.f;

 protected:
  void Follow(const glm::vec3& world) override;
};
