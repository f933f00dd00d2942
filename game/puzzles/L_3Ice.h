#pragma once
// The three ice pieces of one level, for hooks and scripts that need them by size.
// No behaviour of its own.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/puzzles/L_3IceItem.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

class L_3Ice : public engine::Behaviour {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  engine::Ref<L_3IceItem> bigIce;
  engine::Ref<L_3IceItem> middleIce;
  engine::Ref<L_3IceItem> smallIce;
};
