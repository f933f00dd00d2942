#pragma once
// Follows the pointer vertically only, its world y kept within
// [edgeBottomY, edgeTopY] (world units); x and z stay. See DragObjectBase.
#include "game/puzzles/DragObjectBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class DragObjectY : public DragObjectBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  float edgeBottomY = 0.f;
  float edgeTopY = 0.f;

 protected:
  void Follow(const glm::vec3& world) override;
};
