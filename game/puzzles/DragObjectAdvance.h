#pragma once
// Follows the pointer freely (x, y, and the depth it had from the camera), without
// limits unless limitToArea keeps it inside [areaMin, areaMax] (world x and y; so
// that a level's small pieces cannot be dropped inside its floor or out of reach),
// until Close() switches it off for good. A press while the component is
// disabled starts nothing. A Rigidbody2D on the object is held still while dragged
// (its velocity zeroed at every step of the drag). See DragObjectBase.
#include "game/puzzles/DragObjectBase.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class DragObjectAdvance : public DragObjectBase {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  bool closed = false;
  bool limitToArea = false;
  glm::vec2 areaMin{0.f};
  glm::vec2 areaMax{0.f};

  void Close() { closed = true; }

 protected:
  bool CanStartDrag() const override { return enabled(); }
  void Follow(const glm::vec3& world) override;
};
