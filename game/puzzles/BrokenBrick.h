#pragma once
// A brick that shatters (Broken, usually wired to a contact trigger): its pieces fly
// off with the velocities of velList, the template's own first, then (3, 12),
// (-3, 12), (3, 8), (-3, 8) appended at each Broken; BrickBroken plays and the brick
// itself is destroyed. Pieces beyond the velocities left over stay with the brick.
#include <glm/glm.hpp>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/puzzles/BrickPrice.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class BrokenBrick : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  std::vector<engine::Ref<BrickPrice>> priceList;
  std::vector<glm::vec2> velList;  // world units per second

  void Broken();
};
