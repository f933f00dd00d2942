#pragma once
// Clips everything below its object to the object's rectangle (screen-aligned
// bounds), for drawing and for pointer raycasts alike.
#include "engine/object/Behaviour.h"

namespace engine {

class TypeRegistry;

class RectMask2D : public Behaviour {
 public:
  static void RegisterType(TypeRegistry& registry);
};

}  // namespace engine
