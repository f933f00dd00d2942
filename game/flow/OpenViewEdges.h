#pragma once
// On a level's root: the edges of the view through which the player unit may leave,
// because leaving there is the level's trick (the level reacts itself). Every other
// edge holds the unit in (KeepInView).
#include "engine/object/Behaviour.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class OpenViewEdges : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  bool left = false;
  bool right = false;
  bool bottom = false;
};
