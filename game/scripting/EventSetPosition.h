#pragma once
// Teleports through a list of points, cycling: each call moves the object (tsf, or
// the controller's current unit when null) to the world position of TSF[index] and
// advances index; past the last point it starts again at the first. An empty list
// logs a warning and does nothing; an unset entry logs a warning, moves nothing and
// is stepped over. SetPosition() moves the unit.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class EventSetPosition : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  std::vector<engine::Ref<engine::Transform>> TSF;
  int index = 0;

  void SetPosition(engine::Transform* tsf);
  void SetPosition() { SetPosition(nullptr); }
};
